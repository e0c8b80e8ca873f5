/*
 * Draws sheet batches into an SDL window. open builds an Impl that owns the window, the renderer
 * and the textures, and returns a backend only when window and renderer exist. drawLayer chooses
 * between premultiplied and straight alpha, finds or uploads the texture in that form, and sends
 * the vertices with a shared index list to SDL. beginFrame releases textures whose images are gone
 * and clears the target; endFrame presents the result.
 */
#include "engine/SdlBackend.hpp"

#include "engine/DebugFont.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace zm {

// drawLayer passes Vertex memory to SDL by pointer and stride, without converting it. If the
// layouts drift apart, the build stops here instead of the picture going wrong.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must be laid out like SDL_Vertex");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
static_assert(sizeof(VertexColor) == sizeof(SDL_Color));

namespace {

/// System libraries behind the window (D-Bus, the GL driver) keep allocations until the process ends; the leak
/// checker of sanitizer builds is told to look away while they are set up.
class SystemLibraryAllocations {
public:
    // The two calls are tied to a scope, so an early return also turns the leak checker on again.
    SystemLibraryAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~SystemLibraryAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    // A copy would run the destructor once more and unbalance the pair of calls.
    SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
    SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
};

/// Source one, destination one minus source alpha: colours that are already multiplied by their alpha.
SDL_BlendMode premultipliedBlendMode() {
    // For example, a premultiplied channel of 128 at alpha 128 over a destination of 200 gives 128
    // + 200 * 127 / 255, about 228.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
    // A fully transparent pixel has no colour left to recover, and the division below needs a
    // nonzero alpha.
    if (alpha == 0) {
        return 0;
    }
    // Adding half of alpha rounds to the nearest value: channel 64 at alpha 128 gives (16320 + 64)
    // / 128 = 128. The cap matters when a channel exceeds its alpha, where the result would not
    // fit in eight bits.
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

// The pixel is packed as alpha, red, green, blue from the highest byte down, as in
// SDL_PIXELFORMAT_ARGB8888. Each cast keeps the lowest eight bits of the shifted value; alpha
// itself is passed through unchanged.
std::uint32_t unpremultiplyPixel(std::uint32_t p) {
    const auto a = static_cast<std::uint8_t>(p >> 24);
    const std::uint32_t r = unpremultiply(static_cast<std::uint8_t>(p >> 16), a);
    const std::uint32_t g = unpremultiply(static_cast<std::uint8_t>(p >> 8), a);
    const std::uint32_t b = unpremultiply(static_cast<std::uint8_t>(p), a);
    return (static_cast<std::uint32_t>(a) << 24) | (r << 16) | (g << 8) | b;
}

} // namespace

// Keeps SDL's types out of the header and holds everything that must be released. It is created
// right after the video subsystem starts, so its destructor also undoes that start when open fails
// halfway.
struct SdlBackend::Impl {
    /// The GPU copy of one sheet texture, in premultiplied or straight form.
    struct Texture {
        // Weak, so that this cache does not keep an image alive; once it expires, the GPU copy can
        // go.
        std::weak_ptr<const TextureImage> image;
        // Used for comparing addresses. A new image may get the address of a freed one, so a match
        // counts only while the weak pointer has not expired.
        const TextureImage* key = nullptr;
        // Part of the lookup, since one image may have a copy in each form.
        bool straight = false;
        // Null records that creation failed.
        SDL_Texture* texture = nullptr;
    };

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_BlendMode premultiplied = premultipliedBlendMode();
    bool premultipliedSupported = false;
    std::vector<Texture> textures;
    std::vector<int> indices;
    std::vector<Vertex> scratch;

    // SDL frees a renderer's textures along with it, so they are destroyed first, and the renderer
    // goes before its window. Either pointer is null when open stopped early.
    ~Impl() {
        for (Texture& t : textures) {
            destroy(t);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL_Quit shuts down every subsystem, so it runs only when no other part of the process
        // still uses one.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit(); // also closes SDL's D-Bus connection, which quitting the subsystem leaves open
        }
    }

    // Finds out by trying. A textured batch blends with its texture's mode and an untextured one
    // with the renderer's, so both must accept the custom mode.
    bool probePremultipliedBlend() {
        SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (probe == nullptr) {
            return false;
        }
        const bool ok = SDL_SetTextureBlendMode(probe, premultiplied) == 0 &&
                        SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0;
        SDL_DestroyTexture(probe);
        // The renderer goes back to ordinary blending whatever the probe found.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return ok;
    }

    static void destroy(Texture& t) {
        if (t.texture != nullptr) {
            SDL_DestroyTexture(t.texture);
        }
    }

    void dropStaleTextures() {
        std::erase_if(textures, [](Texture& t) {
            // Texture has no destructor, so an expired entry must have its SDL texture destroyed
            // before it is erased.
            if (!t.image.expired()) {
                return false;
            }
            destroy(t);
            return true;
        });
    }

    /// The GPU copy of the sheet's texture, uploaded on first use; null when the sheet has none.
    SDL_Texture* textureFor(const quibSpriteSheet& sheet, bool straight) {
        const std::shared_ptr<const TextureImage>& image = sheet.textureImage();
        if (image == nullptr || !sheet.textureReady()) {
            return nullptr;
        }
        for (const Texture& t : textures) {
            // An entry whose creation failed matches too and returns its null, which prevents a
            // new attempt on every draw.
            if (t.key == image.get() && t.straight == straight && !t.image.expired()) {
                return t.texture;
            }
        }
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 image->width, image->height);
        if (texture == nullptr) {
            // Remembered as missing, so the message comes once and the sheet draws untextured.
            std::fprintf(stderr, "sprite sheet %s: cannot create a %d x %d texture: %s\n", sheet.texturePath().c_str(),
                         image->width, image->height, SDL_GetError());
            textures.push_back({image, image.get(), straight, nullptr});
            return nullptr;
        }
        // The image holds premultiplied pixels, so the straight form is converted in a temporary
        // buffer and the image stays untouched. The last argument of the upload is the row length
        // in bytes, four per pixel.
        if (straight) {
            std::vector<std::uint32_t> pixels(image->pixels.size());
            std::transform(image->pixels.begin(), image->pixels.end(), pixels.begin(), unpremultiplyPixel);
            SDL_UpdateTexture(texture, nullptr, pixels.data(), image->width * 4);
        } else {
            SDL_UpdateTexture(texture, nullptr, image->pixels.data(), image->width * 4);
        }
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, straight ? SDL_BLENDMODE_BLEND : premultiplied);
        textures.push_back({image, image.get(), straight, texture});
        return texture;
    }

    // Each tile is two triangles that share the edge from top right to bottom left. A tile's
    // indices depend only on its position in the batch, so the list is kept between batches and
    // only its missing tail is filled: tile 2 starts at vertex 8 and index 12. The pointer holds
    // until a larger batch makes the list grow.
    const int* indicesFor(std::size_t tiles) {
        if (indices.size() < tiles * 6) {
            const std::size_t from = indices.size() / 6;
            indices.resize(tiles * 6);
            for (std::size_t q = from; q < tiles; ++q) {
                const int base = static_cast<int>(q * kVerticesPerTile);
                const int quad[6] = {base + kTopLeft,    base + kTopRight, base + kBottomLeft,
                                     base + kBottomLeft, base + kTopRight, base + kBottomRight};
                std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
            }
        }
        return indices.data();
    }
};

std::unique_ptr<SdlBackend> SdlBackend::open(const WindowOptions& options, std::string* error) {
    // The message is built before the return destroys impl, so SDL_GetError still describes the
    // call that failed.
    const auto fail = [error](const std::string& what) {
        if (error != nullptr) {
            *error = what + ": " + SDL_GetError();
        }
        return nullptr;
    };
    // The host handles SIGINT and SIGTERM itself; fingers are reported once, as touches.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const SystemLibraryAllocations systemAllocations;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("cannot start SDL video");
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (impl->window == nullptr) {
        return fail("cannot open a window");
    }
    // Acceleration is preferred; without that flag SDL may pick any renderer, including the
    // software one.
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    if (impl->renderer == nullptr) {
        impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    }
    if (impl->renderer == nullptr) {
        return fail("cannot create a renderer");
    }
    impl->premultipliedSupported = impl->probePremultipliedBlend();
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined where Impl is complete, because unique_ptr needs that to delete it.
SdlBackend::~SdlBackend() = default;

void SdlBackend::beginFrame(const quibColor& background) {
    impl_->dropStaleTextures();
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->renderer, toChannel(background.r), toChannel(background.g), toChannel(background.b),
                           255);
    SDL_RenderClear(impl_->renderer);
}

void SdlBackend::drawLayer(const quibSpriteSheet& sheet, int layer, std::span<const Vertex> vertices) {
    (void)layer;
    const bool premultipliedColors = sheet.blendMode() == SheetBlend::Premultiplied;
    // Only premultiplied sheets on a renderer that accepts the custom mode are drawn natively.
    // Everything else uses a straight texture with SDL_BLENDMODE_BLEND.
    const bool native = premultipliedColors && impl_->premultipliedSupported;
    SDL_Texture* texture = impl_->textureFor(sheet, !native);
    const Vertex* data = vertices.data();
    if (premultipliedColors && !native) {
        // Fallback: straight texture and straight colours give the same picture with ordinary blending.
        impl_->scratch.assign(vertices.begin(), vertices.end());
        for (Vertex& v : impl_->scratch) {
            v.color = {unpremultiply(v.color.r, v.color.a), unpremultiply(v.color.g, v.color.a),
                       unpremultiply(v.color.b, v.color.a), v.color.a};
        }
        data = impl_->scratch.data();
    }
    // This mode applies to batches without a texture; textured ones use the mode set at upload.
    SDL_SetRenderDrawBlendMode(impl_->renderer, native ? impl_->premultiplied : SDL_BLENDMODE_BLEND);
    const std::size_t tiles = vertices.size() / kVerticesPerTile;
    const int* indices = impl_->indicesFor(tiles);
    // SDL walks the same array for position, colour and texture coordinate, each time with a whole
    // Vertex as the stride. Two tiles are 8 vertices and 12 indices.
    if (SDL_RenderGeometryRaw(impl_->renderer, texture, &data->x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&data->color), sizeof(Vertex), &data->u,
                              sizeof(Vertex), static_cast<int>(vertices.size()), indices, static_cast<int>(tiles * 6),
                              sizeof(int)) != 0) {
        std::fprintf(stderr, "sprite sheet %s: drawing a batch failed: %s\n", sheet.texturePath().c_str(),
                     SDL_GetError());
    }
}

void SdlBackend::drawDebugLine(const std::string& text) {
    if (text.empty()) {
        return;
    }
    constexpr double kPixel = 2.0;
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    const auto fill = [this](const std::vector<PixelRect>& rects, Uint8 r, Uint8 g, Uint8 b) {
        std::vector<SDL_FRect> frects;
        frects.reserve(rects.size());
        for (const PixelRect& rect : rects) {
            frects.push_back({static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                              static_cast<float>(rect.h)});
        }
        SDL_SetRenderDrawColor(impl_->renderer, r, g, b, 255);
        SDL_RenderFillRectsF(impl_->renderer, frects.data(), static_cast<int>(frects.size()));
    };
    // The black copy is shifted by one font pixel, to 6, 6, and comes first so that the white text
    // at 4, 4 lies on top.
    fill(debugTextRects(text, 4.0 + kPixel, 4.0 + kPixel, kPixel), 0, 0, 0); // shadow, readable on any backdrop
    fill(debugTextRects(text, 4.0, 4.0, kPixel), 255, 255, 255);
}

void SdlBackend::endFrame() {
    const SystemLibraryAllocations systemAllocations; // the first frame shown sets up the window's surface

    SDL_RenderPresent(impl_->renderer);
}

// SDL treats the back buffer as invalid after a present, so the picture is dependable only after
// drawing and before endFrame.
bool SdlBackend::readPixels(FrameImage& out) {
    const SystemLibraryAllocations systemAllocations; // the GL driver sets up read-back state once, for good
    int w = 0;
    int h = 0;
    // The buffer follows the renderer's output size, not the window size, because that is the area
    // SDL copies.
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        return false;
    }
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    return SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), w * 4) == 0;
}

int SdlBackend::width() const {
    int w = 0;
    SDL_GetWindowSize(impl_->window, &w, nullptr);
    return w;
}

int SdlBackend::height() const {
    int h = 0;
    SDL_GetWindowSize(impl_->window, nullptr, &h);
    return h;
}

void SdlBackend::setWindowSize(int width, int height) {
    // The parameters hide the methods of the same name, hence the explicit this.
    if (isFullScreen() || (this->width() == width && this->height() == height)) {
        return;
    }
    SDL_SetWindowSize(impl_->window, width, height);
}

void SdlBackend::setFullScreen(bool fullScreen) {
    if (fullScreen != isFullScreen()) {
        SDL_SetWindowFullscreen(impl_->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

bool SdlBackend::isFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit as well, so the test recognises the mode set
    // by open and setFullScreen.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlBackend::premultipliedBlendSupported() const {
    return impl_->premultipliedSupported;
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) {
        return {};
    }
    return info.name;
}

} // namespace zm
