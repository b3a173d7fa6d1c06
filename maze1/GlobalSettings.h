// The one settings object: what the player changes at run time, the mouth animation, the textures, the board.
#ifndef MAZE1_GLOBALSETTINGS_H
#define MAZE1_GLOBALSETTINGS_H

#include <GL/gl.h>

#include "textures.h"

class Mapa;

enum Aspect : int { ASPECT_COLOR = 0, ASPECT_TEXTURE = 1, ASPECT_NORMAL = 2 };

const int TEXTURA_OJOS = 0;
const int TEXTURA_PISO = 1;
const int TEXTURA_VESTIDO = 2;

class GlobalSettings {
   public:
    static GlobalSettings* getInstance();

    void setVelocidad(int v) { velocidad = v; }
    int getVelocidad() const { return velocidad; }
    void setSombreado(int s) { sombreado = s; }
    int getSombreado() const { return sombreado; }
    void setColorLuz(const float c[4]);
    void getColorLuz(float c[4]) const;
    void setPosicionLuz(const float p[4]);
    void getPosicionLuz(float p[4]) const;
    // True while the game runs, false while it is paused.
    bool isPaused() const { return corriendo; }
    void setPaused(bool b) { corriendo = b; }
    GLenum getPolygonMode() const { return polygonMode; }
    void setPolygonMode(GLenum m) { polygonMode = m; }
    void setMapa(Mapa* m) { mapa = m; }
    Mapa* getMapa() const { return mapa; }
    int getZoom() const { return zoom; }
    void addZoom();
    void decZoom();
    void setAnguloBocaNomper();
    float getAnguloBocaNomper() const { return cuadroBoca * pasoBoca; }
    void enableAspect(Aspect a, bool b);
    bool isEnabled(Aspect a) const;
    void initTextures();
    void activateTexture(int i);

   private:
    GlobalSettings();
    ~GlobalSettings() {}
    static GlobalSettings* instance;

    Mapa* mapa;
    int velocidad;  // the ghosts step once every this many ticks
    int sombreado;  // 0 ambient, 1 diffuse, 2 specular: the channel that takes the light colour
    int zoom;
    bool corriendo;
    bool aspectos[3];  // texture, colour, normal
    GLenum polygonMode;
    float colorLuz[4];
    float posicionLuz[4];
    float pasoBoca;     // radians per mouth frame
    int cuadroBoca;     // 0 closed .. 5 widest
    int direccionBoca;  // 1 opening, 0 closing
    COGLTexture texturas[3];
};

#endif
