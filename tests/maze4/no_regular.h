// Run-time files that are not regular files, for the readers' tests: a directory, a FIFO that nobody
// writes to and a link to the endless /dev/zero.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace m4 {

enum ClaseNoRegular { DIRECTORIO, FIFO, DEV_ZERO };
inline const ClaseNoRegular CLASES_NO_REGULARES[] = {DIRECTORIO, FIFO, DEV_ZERO};

inline const char* nombreClase(ClaseNoRegular c)
{
    return c == DIRECTORIO ? "a directory" : c == FIFO ? "a FIFO" : "a link to /dev/zero";
}

// Makes `ruta` a thing of class c; true on success.
inline bool crearNoRegular(ClaseNoRegular c, const std::string& ruta)
{
    switch (c) {
        case DIRECTORIO:
            return mkdir(ruta.c_str(), 0700) == 0;
        case FIFO:
            return mkfifo(ruta.c_str(), 0600) == 0;
        case DEV_ZERO:
            return symlink("/dev/zero", ruta.c_str()) == 0;
    }
    return false;
}

inline void quitarNoRegular(ClaseNoRegular c, const std::string& ruta)
{
    if (c == DIRECTORIO)
        rmdir(ruta.c_str());
    else
        unlink(ruta.c_str());
}

// Runs `leer` on a thread of its own and waits for it up to a generous deadline. A reader still blocked
// then (on a FIFO) is released by opening the FIFO for writing, so that the test fails instead of
// hanging. True when `leer` returned in time.
inline bool aTiempo(const std::function<void()>& leer, const std::string& ruta)
{
    std::promise<void> hecho;
    std::future<void> fin = hecho.get_future();
    std::thread hilo([&] {
        leer();
        hecho.set_value();
    });
    const bool aTiempo = fin.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!aTiempo) {
        const int fd = open(ruta.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
    hilo.join();
    return aTiempo;
}

}  // namespace m4
