// Names for the files a test writes: its own per process, so that test programs running side by side (two
// trees, two clones) never touch each other's files; whatever they name is removed when the process ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace maze3test {

struct Temporales {
    std::vector<std::string> rutas;
    ~Temporales()
    {
        std::error_code e;
        for (const std::string& r : rutas) std::filesystem::remove_all(r, e);
    }
};

inline std::string temporal(const std::string& nombre)
{
    static Temporales temporales;
    const std::string ruta = ::testing::TempDir() + "maze3_" + std::to_string(getpid()) + "_" + nombre;
    temporales.rutas.push_back(ruta);
    return ruta;
}

}  // namespace maze3test
