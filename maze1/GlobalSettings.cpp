// Settings singleton: defaults, zoom clamps, the mouth animation cycle and the three textures.
#include "GlobalSettings.h"

static const int ZOOM_MAXIMO = 8;
static const int CUADRO_BOCA_MAXIMO = 5;
static const char* const ARCHIVOS_TEXTURA[3] = {"ojos.bmp", "woodfloor.bmp", "vestido1.bmp"};

GlobalSettings* GlobalSettings::instance = nullptr;

// The instance is created on the first call. The constructor loads textures through GL, so the
// first call must come after a GL context is current.
GlobalSettings* GlobalSettings::getInstance()
{
    if (instance == nullptr) instance = new GlobalSettings();
    return instance;
}

// The mouth starts at its widest frame, 5 × 0.12566371 ≈ 0.628 radians, set to opening so that the
// next step turns it to closing.
GlobalSettings::GlobalSettings()
    : mapa(nullptr),
      velocidad(2),
      sombreado(2),
      zoom(0),
      corriendo(true),
      aspectos{false, true, true},
      polygonMode(GL_FILL),
      colorLuz{1, 1, 1, 1},
      posicionLuz{-40, 20, 40, 0},
      pasoBoca(0.12566371f),
      cuadroBoca(CUADRO_BOCA_MAXIMO),
      direccionBoca(1)
{
    initTextures();
}

void GlobalSettings::setColorLuz(const float c[4])
{
    for (int i = 0; i < 4; i++) colorLuz[i] = c[i];
}

void GlobalSettings::getColorLuz(float c[4]) const
{
    for (int i = 0; i < 4; i++) c[i] = colorLuz[i];
}

void GlobalSettings::setPosicionLuz(const float p[4])
{
    for (int i = 0; i < 4; i++) posicionLuz[i] = p[i];
}

void GlobalSettings::getPosicionLuz(float p[4]) const
{
    for (int i = 0; i < 4; i++) p[i] = posicionLuz[i];
}

void GlobalSettings::addZoom()
{
    // Keeps zoom within 0 to ZOOM_MAXIMO; extra calls are ignored.
    if (zoom < ZOOM_MAXIMO) zoom++;
}

void GlobalSettings::decZoom()
{
    if (zoom > 0) zoom--;
}

// Steps the frame 5, 4, 3, 2, 1, 0, 1, 2 and so on back to 5. Each end frame appears once per
// cycle, because the turn jumps straight to the next inner frame.
void GlobalSettings::setAnguloBocaNomper()
{
    if (direccionBoca == 1) {
        if (cuadroBoca == CUADRO_BOCA_MAXIMO) {
            direccionBoca = 0;
            cuadroBoca = CUADRO_BOCA_MAXIMO - 1;
        } else {
            cuadroBoca++;
        }
    } else {
        if (cuadroBoca == 0) {
            direccionBoca = 1;
            cuadroBoca = 1;
        } else {
            cuadroBoca--;
        }
    }
}

// The flags are stored texture, colour, normal; the enum counts colour, texture, normal.
static int indiceAspecto(Aspect a)
{
    switch (a) {
        case ASPECT_TEXTURE:
            return 0;
        case ASPECT_COLOR:
            return 1;
        case ASPECT_NORMAL:
            return 2;
    }
    // Any value outside the enum gives -1, which enableAspect ignores and isEnabled reports as
    // false.
    return -1;
}

void GlobalSettings::enableAspect(Aspect a, bool b)
{
    const int i = indiceAspecto(a);
    if (i >= 0) aspectos[i] = b;
}

bool GlobalSettings::isEnabled(Aspect a) const
{
    const int i = indiceAspecto(a);
    return i >= 0 && aspectos[i];
}

void GlobalSettings::initTextures()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    for (int i = 0; i < 3; i++) {
        texturas[i].LoadFromFile(ARCHIVOS_TEXTURA[i]);
        // A texture whose ID is still 0 after loading gets no parameters.
        if (texturas[i].GetID() == 0) continue;
        texturas[i].SetActive();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    }
    // GL_MODULATE multiplies each texel by the lit colour, so textured surfaces still show the
    // lighting.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void GlobalSettings::activateTexture(int i)
{
    // Indices outside 0 to 2 are ignored and leave the bound texture as it was.
    if (i >= 0 && i < 3) texturas[i].SetActive();
}
