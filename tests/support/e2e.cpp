// End-to-end driver: process control, window lookup, XTest input and screenshots.
#include "e2e.h"

// Before the X headers, whose macros (None, Bool ...) clash with its names.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace e2e {
namespace {

// display_ is held as a void pointer, and this casts it back to the Xlib type.
Display* dpy(void* p)
{
    return static_cast<Display*>(p);
}

// Returns the window's WM_NAME, or an empty string when it has none or the fetch fails. The
// Xlib-allocated name is freed after copying.
std::string windowName(Display* d, Window w)
{
    char* name = nullptr;
    std::string s;
    if (XFetchName(d, w, &name) && name) {
        s = name;
        XFree(name);
    }
    return s;
}

// _NET_WM_PID of the window, or -1 when the window does not say.
long windowPid(Display* d, Window w)
{
    // With only_if_exists set to True, None means no client has created this atom, so no window
    // can carry the property.
    Atom prop = XInternAtom(d, "_NET_WM_PID", True);
    if (prop == None) return -1;
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, prop, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
            Success &&
        data) {
        // Xlib returns format-32 property data as an array of C longs, hence the unsigned long
        // read. Only a single value is accepted.
        if (n == 1 && format == 32) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// Searches depth first from w and stops at the first hit. A viewable window with exactly this
// title matches if its reported pid is the child's or it reports none. Returns 0 when no window in
// the tree matches.
Window findWindow(Display* d, Window w, const std::string& title, pid_t pid)
{
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && windowName(d, w) == title) {
        long wp = windowPid(d, w);
        if (wp == -1 || wp == pid) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) found = findWindow(d, children[i], title, pid);
        if (children) XFree(children);
    }
    return found;
}

// Replaces Xlib's default error handler, which would end the test process on errors such as
// BadWindow.
int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace

void Game::sleepSeconds(double s)
{
    // Converts to whole microseconds; fractions below one are dropped.
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(s * 1e6)));
}

// If no display opens, or the pipe fails, the constructor returns early and no child process is
// started. Otherwise the child's stdout goes into a pipe that the parent reads through outFd_. Its
// stderr goes into an unnamed temporary file reached through errFd_.
Game::Game(const std::string& binary, const std::string& workdir, const std::vector<std::string>& args)
    : binary_(binary)
{
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        std::fprintf(stderr, "e2e: no X display (DISPLAY=%s); run the tests under Xvfb\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return;
    }
    XSetErrorHandler(ignoreXErrors);  // windows may vanish while we look at them
    int fds[2];
    if (pipe(fds) != 0) return;
    // A file, not a pipe: the game never blocks on a full pipe however much it reports.
    std::FILE* err = std::tmpfile();
    // The duplicate keeps the temporary file open after the stream is closed. The file disappears
    // once its last descriptor closes.
    if (err) errFd_ = dup(fileno(err));
    if (err) std::fclose(err);
    // Flushes the parent's stdio buffers before fork, so the child does not inherit unflushed text
    // and write it a second time.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        if (errFd_ >= 0) dup2(errFd_, STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        // Exit status 126 marks a failed chdir, and 127 below marks a failed execv, so the test
        // can tell these apart from the game's own codes.
        if (chdir(workdir.c_str()) != 0) _exit(126);
        // The game renders on one thread. With the software renderer's worker threads, the sanitizer
        // build's leak check, which stops every thread at exit, now and then dies on a busy two-core
        // machine and turns the exit status into 1; nothing the tests look at depends on those threads.
        setenv("LP_NUM_THREADS", "0", 1);
        // execv takes a null-terminated array with the program path as its first element.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Uses _exit so the child skips atexit handlers and buffers copied from the parent.
        _exit(127);
    }
    close(fds[1]);
    outFd_ = fds[0];
    // Non-blocking, so pumpOutput's read loop ends with EAGAIN once the pipe is empty instead of
    // waiting for more output.
    fcntl(outFd_, F_SETFL, fcntl(outFd_, F_GETFL) | O_NONBLOCK);
}

// Kills a child that is still running and reaps it within 5 s. If the current test failed, it
// prints the captured stderr, adding a final newline when missing.
Game::~Game()
{
    if (running()) {
        kill(pid_, SIGKILL);
        waitExit(5);
    }
    if (outFd_ >= 0) close(outFd_);
    if (::testing::Test::HasFailure()) {
        std::string err = errors();
        std::fprintf(stderr, "---- standard error of %s (%zu bytes) ----\n%s%s---- end of standard error ----\n",
                     binary_.c_str(), err.size(), err.c_str(), err.empty() || err.back() == '\n' ? "" : "\n");
    }
    if (errFd_ >= 0) close(errFd_);
    if (display_) XCloseDisplay(dpy(display_));
}

// Reads the temporary file with pread from offset 0, so each call returns the whole text so far
// without moving the child's write offset. Retries on EINTR and stops at end of file or on any
// other error.
std::string Game::errors() const
{
    std::string s;
    if (errFd_ < 0) return s;
    char buf[4096];
    off_t at = 0;
    for (;;) {
        ssize_t n = pread(errFd_, buf, sizeof buf, at);
        if (n > 0) {
            s.append(buf, static_cast<size_t>(n));
            at += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    return s;
}

// Drains whatever the pipe holds into out_. The loop stops at end of file (0), at EAGAIN when the
// pipe is empty, or on any other error.
void Game::pumpOutput()
{
    if (outFd_ < 0) return;
    char buf[4096];
    for (;;) {
        ssize_t n = read(outFd_, buf, sizeof buf);
        if (n > 0)
            out_.append(buf, static_cast<size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
}

std::string Game::output()
{
    pumpOutput();
    return out_;
}

bool Game::running()
{
    // status_ stays -2 until the child is reaped. After that, running returns false without
    // calling waitpid again, because a reaped pid cannot be waited on twice.
    if (pid_ <= 0 || status_ != -2) return false;
    int st;
    pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        // Records the exit code, or 128 plus the signal number: a SIGKILL gives 137. Output is
        // pumped once more so the last bytes are kept.
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        pumpOutput();
        return false;
    }
    return r == 0;
}

// Polls every 20 ms. Returns the recorded status, or -1 on timeout or when no status was ever
// recorded.
int Game::waitExit(double timeoutSec)
{
    for (double waited = 0;; waited += 0.02) {
        pumpOutput();
        if (!running()) return status_ == -2 ? -1 : status_;
        if (waited > timeoutSec) return -1;
        sleepSeconds(0.02);
    }
}

// Polls every 50 ms for the child's window. It gives up early if the child exits, since the window
// can then never appear.
bool Game::waitWindow(const std::string& title, double timeoutSec)
{
    if (!display_) return false;
    Display* d = dpy(display_);
    for (double waited = 0; waited <= timeoutSec; waited += 0.05) {
        pumpOutput();
        if (!running()) return false;
        window_ = findWindow(d, DefaultRootWindow(d), title, pid_);
        if (window_) {
            sleepSeconds(0.3);  // let the first frames reach the screen
            return true;
        }
        sleepSeconds(0.05);
    }
    return false;
}

Geometry Game::geometry() const
{
    Geometry g;
    if (!display_ || !window_) return g;
    Display* d = dpy(display_);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window_, &a)) return g;
    Window child;
    // Translating the window's own (0, 0) to the root gives its on-screen origin, which mouseMove
    // adds to its window-relative coordinates.
    XTranslateCoordinates(d, window_, DefaultRootWindow(d), 0, 0, &g.x, &g.y, &child);
    g.width = a.width;
    g.height = a.height;
    return g;
}

std::string Game::title() const
{
    return display_ && window_ ? windowName(dpy(display_), window_) : std::string();
}

void Game::sync() const
{
    XSync(dpy(display_), False);
}

void Game::keyDown(unsigned long keysym)
{
    if (!display_ || !window_) return;
    Display* d = dpy(display_);
    // Focuses the window first, so the faked key reaches the game rather than whatever window had
    // focus.
    XSetInputFocus(d, window_, RevertToPointerRoot, CurrentTime);
    KeyCode kc = XKeysymToKeycode(d, keysym);
    // Letters and symbols that sit on the shifted level need Shift held with them.
    KeySym lower, upper;
    XConvertCase(keysym, &lower, &upper);
    // Shift is needed when the keysym is not its own lowercase form, as with 'A', or when it is
    // not the level-0 symbol of its keycode. Shift is released right after the key press, so keyUp
    // sends only the key itself.
    bool shift = keysym != lower || XkbKeycodeToKeysym(d, kc, 0, 0) != keysym;
    if (shift) XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Shift_L), True, CurrentTime);
    XTestFakeKeyEvent(d, kc, True, CurrentTime);
    if (shift) XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Shift_L), False, CurrentTime);
    sync();
}

void Game::keyUp(unsigned long keysym)
{
    if (!display_ || !window_) return;
    Display* d = dpy(display_);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, keysym), False, CurrentTime);
    sync();
}

void Game::key(unsigned long keysym, double holdSec)
{
    keyDown(keysym);
    sleepSeconds(holdSec);
    keyUp(keysym);
}

// Takes x and y relative to the window and moves the pointer to the matching screen position.
void Game::mouseMove(int x, int y)
{
    if (!display_ || !window_) return;
    Geometry g = geometry();
    Display* d = dpy(display_);
    XTestFakeMotionEvent(d, DefaultScreen(d), g.x + x, g.y + y, CurrentTime);
    sync();
}

// Presses at the pointer's current position, so a window is not required.
void Game::mouseDown(int button)
{
    if (!display_) return;
    XTestFakeButtonEvent(dpy(display_), button, True, CurrentTime);
    sync();
}

void Game::mouseUp(int button)
{
    if (!display_) return;
    XTestFakeButtonEvent(dpy(display_), button, False, CurrentTime);
    sync();
}

// The short pauses between move, press and release give the game separate events.
void Game::click(int button, int x, int y)
{
    mouseMove(x, y);
    sleepSeconds(0.05);
    mouseDown(button);
    sleepSeconds(0.05);
    mouseUp(button);
}

// Sends Escape with key's default hold time, then waits for the exit status, or -1 on timeout.
int Game::escape(double timeoutSec)
{
    key(XK_Escape);
    return waitExit(timeoutSec);
}

Image Game::screenshot() const
{
    Image img;
    if (!display_ || !window_) return img;
    Display* d = dpy(display_);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window_, &a)) return img;
    XImage* xi = XGetImage(d, window_, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!xi) return img;
    img.width = a.width;
    img.height = a.height;
    img.rgb.resize(static_cast<size_t>(a.width) * a.height * 3);
    // Counts the zero bits below a mask's lowest set bit, for example 16 for 0xFF0000. A zero mask
    // gives 0.
    auto shiftOf = [](unsigned long mask) {
        int s = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++s;
        }
        return s;
    };
    int rs = shiftOf(xi->red_mask), gs = shiftOf(xi->green_mask), bs = shiftOf(xi->blue_mask);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            unsigned long p = XGetPixel(xi, x, y);
            size_t i = (static_cast<size_t>(y) * a.width + x) * 3;
            // After masking and shifting, each channel is cut to its low 8 bits. The result is
            // stored row by row, three bytes per pixel in R, G, B order.
            img.rgb[i] = static_cast<uint8_t>((p & xi->red_mask) >> rs);
            img.rgb[i + 1] = static_cast<uint8_t>((p & xi->green_mask) >> gs);
            img.rgb[i + 2] = static_cast<uint8_t>((p & xi->blue_mask) >> bs);
        }
    XDestroyImage(xi);
    return img;
}

// Passes ok through unchanged and saves the screenshot under name only when ok is false, so the
// call can wrap a check's condition.
bool keepIfFailed(bool ok, const Image& img, const std::string& name)
{
    if (!ok) keepScreenshot(img, name);
    return ok;
}

}  // namespace e2e
