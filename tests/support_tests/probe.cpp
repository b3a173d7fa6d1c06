// A tiny GLUT program for checking the end-to-end driver: a window that reacts to keys and clicks.
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

namespace {

float red = 1, green = 1, blue = 1;  // clear colour: white, then what the last key or click chose

void display()
{
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

void keyboard(unsigned char key, int, int)
{
    if (key == 27) std::exit(0);
    if (key == 'r') red = 1, green = 0, blue = 0;
    if (key == 'E') red = 0, green = 0, blue = 1;  // upper case: needs Shift held
    if (key == 'q') {
        std::fprintf(stderr, "probe quits\n");
        std::exit(3);
    }
    glutPostRedisplay();
}

void special(int key, int, int)
{
    if (key == GLUT_KEY_LEFT) red = 1, green = 1, blue = 0;
    glutPostRedisplay();
}

void mouse(int button, int state, int x, int y)
{
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN) {
        std::printf("click %d %d\n", x, y);
        std::fflush(stdout);
        red = 0, green = 1, blue = 0;
        glutPostRedisplay();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(320, 200);
    glutInitWindowPosition(40, 30);
    glutCreateWindow("probe window");
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    glutMouseFunc(mouse);
    std::printf("probe ready\n");
    std::fflush(stdout);
    glutMainLoop();
    return 0;
}
