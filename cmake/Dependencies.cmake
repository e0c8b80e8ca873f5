find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ZM_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
# The atlases are decoded by libpng itself, straight into their texture words.
pkg_check_modules(ZM_PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ZM_LIBLO REQUIRED IMPORTED_TARGET liblo)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
# Only the developer network checks use it.
find_package(CURL REQUIRED)

# What the engine layer links; the layers above reach these only through the engine.
set(ZM_ENGINE_DEPS PkgConfig::ZM_SDL2 PkgConfig::ZM_PNG PkgConfig::ZM_LIBLO box2d::box2d pugixml::pugixml Threads::Threads)
