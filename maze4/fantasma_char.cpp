// The ghosts: their record, their reset with its textures, and their model in its four states.
#include "fantasma_char.h"

#include <GL/freeglut.h>

#include <initializer_list>

// The frightened body and head textures, shared by every ghost; each fantasmaInit frees and
// reloads both, so all ghosts use the last ones loaded.
textura* skincomible = nullptr;
textura* headcomible = nullptr;

namespace {

const char* const ARCHIVO_OJO = "fantasma_ojo1.tga";
const char* const ARCHIVO_PIEL_COMIBLE = "fantasma_skin_comible.tga";
const char* const ARCHIVO_CABEZA_COMIBLE = "fantasma_head_comible.tga";

// Close to 2π and π/2, passed to CreateSphere as its angle limits.
const double VUELTA = 6.28318;
const double CUARTO = 1.570795;
const double RADIO = 3.0;
const double ALTO_CUERPO = 4.2;
const float ALTO_CABEZA = 4.0;
const int PASOS_ALTO = 18, PASOS_BAJO = 9;
const int OJO_ALTO = 12, OJO_BAJO = 5;
const int CEJA_ALTO = 8, CEJA_BAJO = 4;
const float CEJA = 25;  // eyebrow tilt, degrees
// Blink bounds: a parpadeo of 0 to 9 gives the ghost's own look, 10 to 19 the frightened one, and
// 20 gives no texture and restarts the count, a cycle of 21 steps.
const int FIN_PROPIO = 9, FIN_COMIBLE = 19;

// Allocated on the heap and loaded here; soltar is the matching release.
textura* texturaNueva(const char* archivo)
{
    textura* t = new textura{};
    initTextura(t, archivo);
    return t;
}

void soltar(textura*& t)
{
    // A null pointer is skipped and the pointer is cleared, so a second call does nothing.
    if (!t) return;
    liberarTextura(t);
    delete t;
    t = nullptr;
}

void cuerpo(const fantasma_char* f, int pilas)
{
    glPushMatrix();
    // gluCylinder runs along z; the turn stands the body upright along +y, from 0 to ALTO_CUERPO.
    glRotatef(-90, 1, 0, 0);
    gluCylinder(f->cuadrica, RADIO, RADIO, ALTO_CUERPO, f->detalleAlto ? PASOS_ALTO : PASOS_BAJO, pilas);
    glPopMatrix();
}

void cabeza(const fantasma_char* f)
{
    const XYZ centro = {0, ALTO_CABEZA, 0};
    // The head sits at height 4.0 with the body's radius, capping the cylinder; texturing is
    // switched off after it, so each part binds its own texture first.
    CreateSphere(centro, RADIO, f->detalleAlto ? PASOS_ALTO : PASOS_BAJO, 0, 0, VUELTA, 0, CUARTO);
    deshabilitarTextura();
}

void ojos(const fantasma_char* f, float alfa, bool conImagen)
{
    // With conImagen set, sphere-map coordinates are generated even if conTextura is off, and both
    // generators are switched off again afterwards.
    const int n = f->detalleAlto ? OJO_ALTO : OJO_BAJO;
    glColor4f(1, 1, 1, alfa);
    if (conImagen) {
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        if (f->conTextura) habilitarTextura(f->ojo);
    }
    for (float x : {-0.75f, 0.75f}) {
        glPushMatrix();
        glTranslatef(x, 4.2f, -2.5f);
        glScalef(1, 1.4f, 1);
        glutSolidSphere(1, n, n);
        glPopMatrix();
    }
    if (conImagen) {
        deshabilitarTextura();
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    }
}

// Eyebrows tilted by `izquierda` and minus it; upward-outward reads as calm, the reverse as fear.
void cejas(const fantasma_char* f, float izquierda)
{
    const int n = f->detalleAlto ? CEJA_ALTO : CEJA_BAJO;
    // Lighting is turned off so the brows stay flat black, and it comes back only when conLuz is
    // set.
    glDisable(GL_LIGHTING);
    glColor3f(0, 0, 0);
    const float lados[2][2] = {{-0.75f, izquierda}, {0.75f, -izquierda}};
    for (const auto& lado : lados) {
        glPushMatrix();
        glTranslatef(lado[0], 5.8f, -2.5f);
        glRotatef(lado[1], 0, 0, 1);
        glScalef(1, 0.2f, 0.2f);
        glutSolidSphere(0.8, n, n);
        glPopMatrix();
    }
    if (f->conLuz) glEnable(GL_LIGHTING);
}

void ponerTextura(const fantasma_char* f, textura* t)
{
    // With textures off nothing is bound, so the part keeps whatever texture state is current.
    if (f->conTextura) habilitarTextura(t);
}

// A blinking ghost's look for one part: 0 its own texture, 1 the frightened one, 2 nothing bound, so the
// part is drawn as the one before left texturing: the body plain white, the head in the body's texture.
void ponerVista(const fantasma_char* f, int vista, textura* propia, textura* comible)
{
    if (vista == 0)
        ponerTextura(f, propia);
    else if (vista == 1)
        ponerTextura(f, comible);
}

}  // namespace

// Frees the ghost's own textures and quadric but not the shared frightened ones; fantasmaInit
// starts by calling this, so these fields must be null or valid before the first init.
void fantasmaLiberar(fantasma_char* f)
{
    soltar(f->piel);
    soltar(f->cabeza);
    soltar(f->ojo);
    if (f->cuadrica) gluDeleteQuadric(f->cuadrica);
    f->cuadrica = nullptr;
}

void fantasmaInit(fantasma_char* f, XYZ p, const float* color, const char* archivoPiel,
                  const char* archivoCabeza)
{
    fantasmaLiberar(f);
    f->conTextura = true;
    f->detalleAlto = true;
    f->conLuz = true;
    f->pos = p;
    // An orientacion of (0, 1) makes fantasmaDraw turn the ghost 90 degrees about y.
    f->orientacion[0] = 0;
    f->orientacion[1] = 1;
    f->estado = FANTASMA_NORMAL;
    for (int i = 0; i < 3; ++i) f->color[i] = color[i];
    f->parpadeo = 0;
    f->cuadrica = gluNewQuadric();
    gluQuadricNormals(f->cuadrica, GLU_SMOOTH);
    gluQuadricTexture(f->cuadrica, GL_TRUE);
    f->piel = texturaNueva(archivoPiel);
    f->cabeza = texturaNueva(archivoCabeza);
    f->ojo = texturaNueva(ARCHIVO_OJO);
    soltar(headcomible);
    headcomible = texturaNueva(ARCHIVO_CABEZA_COMIBLE);
    soltar(skincomible);
    skincomible = texturaNueva(ARCHIVO_PIEL_COMIBLE);
}

int fantasmaPasoParpadeo(fantasma_char* f)
{
    // From 9 the call returns 0 and sets 10; 10 to 19 return 1; at 20 it returns 2 and resets to
    // 0.
    if (f->parpadeo <= FIN_PROPIO) {
        ++f->parpadeo;
        return 0;
    }
    if (f->parpadeo <= FIN_COMIBLE) {
        ++f->parpadeo;
        return 1;
    }
    f->parpadeo = 0;
    return 2;
}

void fantasmaDraw(fantasma_char* f)
{
    // An unknown state draws nothing and leaves the matrix alone; every other state translates and
    // rotates the caller's matrix without saving it, so the caller must push and pop.
    if (f->estado < FANTASMA_NORMAL || f->estado > FANTASMA_PARPADEANDO) return;
    glTranslatef(f->pos.x, f->pos.y, f->pos.z);
    // Only the sign of each orientacion entry matters, since the axis is normalised: (0, -1) turns
    // by -90 degrees, and (1, 1) turns by 90 plus 180.
    if (f->orientacion[1] != 0) glRotatef(90, 0, f->orientacion[1], 0);
    if (f->orientacion[0] != 0) glRotatef(180, 0, f->orientacion[0], 0);
    const int rebanadas = f->detalleAlto ? PASOS_ALTO : PASOS_BAJO;
    switch (f->estado) {
        case FANTASMA_NORMAL:
            glColor4f(f->color[0], f->color[1], f->color[2], 0.9f);
            ponerTextura(f, f->piel);
            cuerpo(f, 2);
            ponerTextura(f, f->cabeza);
            cabeza(f);
            cejas(f, -CEJA);
            ojos(f, 0.5f, true);
            break;
        case FANTASMA_ASUSTADO:
            glColor4f(1, 1, 1, 0.4f);
            ponerTextura(f, skincomible);
            cuerpo(f, rebanadas);
            ponerTextura(f, headcomible);
            cabeza(f);
            ojos(f, 0.9f, false);
            cejas(f, CEJA);
            break;
        case FANTASMA_OJOS:
            ojos(f, 0.9f, true);
            cejas(f, CEJA);
            break;
        case FANTASMA_PARPADEANDO:
            glColor4f(1, 1, 1, 0.4f);
            // The counter advances twice per drawn frame, once for the body and once for the head,
            // so the two can differ: from 9 the body gets its own texture and the head the
            // frightened one.
            ponerVista(f, fantasmaPasoParpadeo(f), f->piel, skincomible);
            cuerpo(f, rebanadas);
            ponerVista(f, fantasmaPasoParpadeo(f), f->cabeza, headcomible);
            cabeza(f);
            ojos(f, 0.9f, false);
            cejas(f, -CEJA);
            break;
    }
}
