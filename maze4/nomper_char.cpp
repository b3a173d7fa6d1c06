// The Nomper: its record, its reset, its model and its death animation.
#include "nomper_char.h"

#include <GL/freeglut.h>

// Origin handed to CreateSphere and crearCirculo, so every part is built around the model's local
// centre; nomperInit resets it.
XYZ aux_o = {0, 0, 0};

namespace {

// VUELTA is a full turn and CUARTO a quarter turn, in radians.
const double VUELTA = 6.28318;
const double CUARTO = 1.570795;
const double RADIO = 3.0;
const double RADIO_BOCA = 2.99;
const int PASOS_ALTO = 20;
const int PASOS_BAJO = 8;
const float ENCOGE = 0.0033f;  // size lost per frame while dying
const float GIRA = 0.2f;       // degrees of spin per frame while dying

// Turns the model, which faces -z, toward its facing.
void orientar(const nomper_char* n)
{
    // The sign of orientacion[1] picks +90 or -90 degrees about y. A nonzero orientacion[0] adds a
    // half turn, whose sign does not matter.
    if (n->orientacion[1] != 0) glRotatef(90, 0, n->orientacion[1], 0);
    if (n->orientacion[0] != 0) glRotatef(180, 0, n->orientacion[0], 0);
}

void mitadViva(const nomper_char* n, float alfa, float mandibula, double lat1, double lat2, bool bocaAbajo)
{
    const int pasos = n->detalleAlto ? PASOS_ALTO : PASOS_BAJO;
    glPushMatrix();
    glColor4f(1, 1, 0, alfa);
    glTranslatef(n->pos.x, n->pos.y, n->pos.z);
    orientar(n);
    // The jaw angle tilts both the half sphere and its mouth disc about x.
    glRotatef(mandibula, 1, 0, 0);
    CreateSphere(aux_o, RADIO, pasos, 0, 0, VUELTA, lat1, lat2);
    glColor3f(1, 0, 0.1f);
    // The upper half's disc faces the other way, so its winding is flipped to CW and set back to
    // CCW afterwards.
    if (bocaAbajo) glFrontFace(GL_CW);
    crearCirculo(aux_o, RADIO_BOCA, pasos, VUELTA, 0);
    if (bocaAbajo) glFrontFace(GL_CCW);
    glPopMatrix();
}

void mitadMuriendo(const nomper_char* n, float mandibula, double lat1, double lat2)
{
    const int pasos = n->detalleAlto ? PASOS_ALTO : PASOS_BAJO;
    glPushMatrix();
    glTranslatef(n->pos.x, n->pos.y, n->pos.z);
    // No colour is set here; nomperDraw sets yellow. There is no mouth disc and no facing turn,
    // only shrinking and spin.
    glScalef(n->escala, n->escala, n->escala);
    glRotatef(mandibula, 1, 0, 0);
    glRotatef(n->giro, 1, 0, 1);
    CreateSphere(aux_o, RADIO, pasos, 0, 0, VUELTA, lat1, lat2);
    glPopMatrix();
}

}  // namespace

void nomperInit(nomper_char* n, XYZ p)
{
    aux_o = {0, 0, 0};
    n->moviendo = true;
    n->abriendo = true;
    n->detalleAlto = true;
    n->mandibulaSuperior = 0;
    n->mandibulaInferior = 0;
    n->pos = p;
    n->orientacion[0] = 0;
    // {0, 1} turns the model 90 degrees about y. estado 1 selects the live drawing in nomperDraw.
    n->orientacion[1] = 1;
    n->estado = 1;
    n->escala = 1;
    n->deathDone = false;
    n->giro = 0;
}

bool nomperPasoMuerte(nomper_char* n)
{
    // The call after the animation ends clears the death fields and returns false. Position,
    // facing and detail are kept.
    if (n->deathDone) {
        n->moviendo = true;
        n->abriendo = true;
        n->mandibulaSuperior = 0;
        n->mandibulaInferior = 0;
        n->estado = 1;
        n->escala = 1;
        n->deathDone = false;
        n->giro = 0;
        return false;
    }
    if (n->escala <= 0) {
        n->deathDone = true;
        n->estado = 1;
    }
    // Starting from escala 1 and losing 0.0033 per call, escala first reaches 0 or less at the
    // start of about the 305th call, which marks the end.
    n->escala -= ENCOGE;
    n->giro += GIRA;
    return true;
}

void nomperDraw(nomper_char* n)
{
    if (n->estado == 1) {
        mitadViva(n, 0.3f, n->mandibulaInferior, -CUARTO, 0, false);
        mitadViva(n, 0.5f, n->mandibulaSuperior, 0, CUARTO, true);
        return;
    }
    if (!nomperPasoMuerte(n)) return;
    glColor3f(1, 1, 0);
    mitadMuriendo(n, n->mandibulaInferior, -CUARTO, 0);
    mitadMuriendo(n, n->mandibulaSuperior, 0, CUARTO);
    // Requests another frame so the shrinking goes on without other events.
    glutPostRedisplay();
}
