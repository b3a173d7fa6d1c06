// End-to-end driver: starts a game binary in its folder and plays it through the X server.
#pragma once

#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

#include "image.h"

namespace e2e {

struct Geometry {
    int x = 0, y = 0;           // top-left corner of the window's drawing area on the screen
    int width = 0, height = 0;  // size of the drawing area

    bool operator==(const Geometry& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Geometry& g)
{
    return os << g.width << "x" << g.height << " at (" << g.x << ", " << g.y << ")";
}

// One running game. The destructor kills the process if it is still running.
class Game {
   public:
    // Starts `binary` with working directory `workdir`; extra arguments go on its command line.
    // Standard output is captured (see output()); so is standard error (see errors()), which the
    // destructor prints when the running test has failed, so that a failure explains itself.
    Game(const std::string& binary, const std::string& workdir, const std::vector<std::string>& args = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Waits until a top-level window with exactly this title is mapped; false on timeout or exit.
    // Deadlines here are generous: a sanitizer build on a busy two-core machine starts slowly.
    bool waitWindow(const std::string& title, double timeoutSec = 60.0);
    // Geometry of the found window (valid after waitWindow).
    Geometry geometry() const;
    // The window's title as the X server holds it.
    std::string title() const;

    // Real input through the XTest extension. Keys are X keysyms (XK_Escape, XK_Left, 'e' ...);
    // mouse coordinates are relative to the window's drawing area.
    void key(unsigned long keysym, double holdSec = 0.05);
    void keyDown(unsigned long keysym);
    void keyUp(unsigned long keysym);
    void mouseMove(int x, int y);
    void mouseDown(int button);  // 1 left, 2 middle, 3 right
    void mouseUp(int button);
    void click(int button, int x, int y);

    // Screenshot of the window's drawing area.
    Image screenshot() const;
    // Takes screenshots until `pred` holds or the timeout passes; returns the last one. The default
    // deadline is generous: a busy two-core machine running a sanitizer build is slow.
    template <class Pred>
    Image screenshotUntil(Pred pred, double timeoutSec = 30.0) const
    {
        Image img;
        for (double waited = 0; waited <= timeoutSec; waited += 0.1) {
            img = screenshot();
            if (pred(img)) break;
            sleepSeconds(0.1);
        }
        return img;
    }

    // Everything the process wrote to standard output so far.
    std::string output();
    // Everything the process wrote to standard error so far.
    std::string errors() const;
    bool running();
    pid_t pid() const { return pid_; }
    // Waits for the process to end; returns its exit status, 128+signal if killed by a signal,
    // or -1 on timeout.
    int waitExit(double timeoutSec = 60.0);
    // Sends Esc and waits for the exit status (see waitExit).
    int escape(double timeoutSec = 60.0);

    static void sleepSeconds(double s);

   private:
    void pumpOutput();
    void sync() const;

    pid_t pid_ = -1;
    std::string binary_;
    int outFd_ = -1;
    int errFd_ = -1;  // an unnamed file that receives the process's standard error
    int status_ = -2;
    std::string out_;
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

// Keeps `img` as a PNG under the build tree when `ok` is false and says where; returns ok.
bool keepIfFailed(bool ok, const Image& img, const std::string& name);

}  // namespace e2e
