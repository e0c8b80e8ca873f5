find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ZM_SDL2 REQUIRED IMPORTED_TARGET sdl2)
# Tests only: they write fixture images of every PNG kind and read screenshots back.
pkg_check_modules(ZM_SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
# The atlases inflate with libdeflate (several times quicker than zlib) and are unfiltered by our own code;
# images of any other kind are decoded by libpng.
pkg_check_modules(ZM_PNG REQUIRED IMPORTED_TARGET libpng libdeflate)
pkg_check_modules(ZM_LIBLO REQUIRED IMPORTED_TARGET liblo)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
# Only the developer network checks use it.
find_package(CURL REQUIRED)

# What the engine layer links; the layers above reach these only through the engine.
set(ZM_ENGINE_DEPS PkgConfig::ZM_SDL2 PkgConfig::ZM_PNG PkgConfig::ZM_LIBLO box2d::box2d pugixml::pugixml Threads::Threads)
