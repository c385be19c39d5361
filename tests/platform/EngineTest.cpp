/*
 * Checks the engine from the outside: pictures drawn and captured, input, windows, and the caching
 * that avoids needless drawing. EngineTest runs headless with a picture root in a temporary
 * folder; its tests build small node trees under the root and read single pixels of a capture. The
 * renderer and texture cache tests draw through SDL's software renderer, and the window tests use
 * SDL's dummy video driver, so none of them needs a screen.
 */
#include "engine/platform/Engine.h"
#include "engine/platform/GifDecoder.h"
#include "engine/platform/InputDevices.h"
#include "engine/platform/PictureFiles.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/Viewport.h"
#include "engine/platform/Window.h"
#include "engine/runtime/TempFolder.h"
#include "support/LogCapture.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace Torv {
namespace {

constexpr Pixel k_black{0, 0, 0, 255};
constexpr Pixel k_white{255, 255, 255, 255};
constexpr Pixel k_red{255, 0, 0, 255};
constexpr Pixel k_blue{0, 0, 255, 255};

// Draws its sprite over the whole rectangle of its node; without a texture that is a plain white
// area. The sprite is public so that a test can change it between two pictures.
struct Picture : Component {
    explicit Picture(Sprite sprite) : sprite(std::move(sprite)) {}
    void Draw(DrawList& list) override { list.AddQuad(GetNode().LocalRect(), sprite.texture, sprite.region, {}); }
    Sprite sprite;
};

class EngineTest : public ::testing::Test {
protected:
    // Adds a child that fills its parent and returns the node, so that calls for scale or rotation
    // can follow.
    Node& Show(Node& parent, Sprite sprite = {}) { return parent.AddChild().Add<Picture>(sprite).GetNode().Stretch(); }

    TempFolder folder;
    // Declared after the folder, whose path it needs when it is built, and destroyed before the
    // folder goes away. The root below refers into the engine and so comes last.
    Engine engine{{.isHeadless = true, .pictureRoot = folder.Path() / "assets"}};
    Node& root = engine.Scenes().Root();
};

TEST_F(EngineTest, CapturesALetterboxedClippedPictureTheRightWayUp) {
    Bitmap flag(16, 16, k_blue);
    // Rows run from the top, so the first eight become red and the lower eight stay blue: a
    // capture that is upside down would swap them.
    std::fill_n(flag.pixels.begin(), 16 * 8, k_red);
    ASSERT_TRUE(SavePng(flag, folder.Path() / "assets/Sprite/Flag.png"));
    // White and three times the size of the canvas, so it would cover the bars too if the picture
    // were not clipped to the canvas.
    Show(root).SetScale(3);
    Node& corner = root.AddChild().Place({0, 1}, {0, 0}, {400, 400}).SetClipsChildren(true);
    Node& shown = Show(corner, engine.Scenes().Assets().LoadSprite("Sprite/Flag.png")).SetScale(2);

    // A width of 192 takes 108 rows at 16:9. Of the 148 rows that leaves a bar of 20 above and
    // below, so row 19 is the last of the upper bar and row 128 the first of the lower.
    ASSERT_TRUE(engine.CaptureToPng(folder.Path() / "shot.png", 192, 148));
    const Bitmap shot = LoadPicture(folder.Path() / "shot.png").value();
    EXPECT_EQ(shot.At(20, 19), k_black);
    EXPECT_EQ(shot.At(20, 25), k_red);
    EXPECT_EQ(shot.At(20, 55), k_blue);
    // The flag is drawn at twice the size of its corner but cut off at the corner's edge, so the
    // white behind it shows from column 40 on.
    EXPECT_EQ(shot.At(40, 55), k_white);
    EXPECT_EQ(shot.At(20, 128), k_black);

    shown.SetRotation(80);
    // The red top half now lies on the left: positive angles turn counter-clockwise.
    EXPECT_EQ(engine.Capture(192, 108).At(5, 20), k_red);
    shown.SetRotation(0).SetScale({1, -1});
    EXPECT_EQ(engine.Capture(192, 108).At(20, 5), k_blue);
}

TEST_F(EngineTest, FinePatternsAverageWhenSmallAndWritesShowAtOnce) {
    Bitmap stripes(768, 432, k_black);
    // Two white pixels in every eight average to 255 / 4, about 64. They sit at both ends of the
    // group, so a sampler that looks at the middle alone would read black.
    for (std::size_t index = 0; index < stripes.pixels.size(); index += 8)
        stripes.pixels[index] = stripes.pixels[index + 7] = k_white;
    const Sprite sprite = Sprite::From(stripes);
    Show(root, sprite);
    EXPECT_NEAR(engine.Capture(96, 54).At(40, 20).r, 64, 8);

    for (const Pixel color : {k_red, k_blue}) {
        // The written area reaches past the left and lower edges and has to be cut to the texture.
        // The stripes have been drawn before, so a scaled copy kept from then would show the old
        // picture.
        sprite.texture->Write(-50, 300, Bitmap(200, 200, color));
        EXPECT_EQ(engine.Capture(96, 54).At(5, 50), color);
    }
}

TEST_F(EngineTest, BadPicturesAreLoggedOnceAndShowAPlaceholder) {
    // A good picture, but outside the picture root: the address that climbs out of it must be
    // refused like a missing file.
    SavePng(Bitmap(4, 4), folder.Path() / "Outside.png");
    // An output stream does not create folders, so this one has to exist before the broken file is
    // written.
    std::filesystem::create_directory(folder.Path() / "assets");
    std::ofstream(folder.Path() / "assets/Broken.png") << "\x89PNG and no more";
    for (const std::string address : {"Missing.png", "Broken.png", "../Outside.png"}) {
        const LogCapture log;
        // The first of two loads; the count of one error below shows that the second does not
        // report the failure again.
        engine.Scenes().Assets().LoadSprite(address);
        const Sprite sprite = engine.Scenes().Assets().LoadSprite(address);
        EXPECT_EQ(sprite.texture->Pixels().At(0, 0), (Pixel{255, 0, 255, 255}));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(address), std::string::npos);
    }
}

TEST_F(EngineTest, MouseFingersAndInjectedTapsReachTheSameButton) {
    int clicks = 0;
    int taps = 0;
    Node& button = root.AddChild().Place({0, 1}, {0, 0}, {200, 200}).SetHitArea(true);
    SubscriptionBag bag;
    button.OnPointer(PointerEventType::Click).Subscribe([&] { ++clicks; }).AddTo(bag);
    auto& action = engine.Scenes().Input().AddActionMap("Game").AddAction("Tap");
    action.Bind(Controls::k_pointer).Bind("Key/Space").OnStarted().Subscribe([&] { ++taps; }).AddTo(bag);

    // A window of 1000 x 540 has bars of 20 at its sides.
    InputDevices devices(engine.Scenes());
    const auto send = [&](SDL_Event event) { devices.Handle(event, {1000, 540}); };
    const auto mouse = [&](Uint32 type, int x) {
        send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = 50}});
    };
    const auto finger = [&](Uint32 type, int id, float x) {
        send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.1f}});
    };
    // The button covers 20 to 120 here: 10 lies in the bar and 125 beyond the button, which leaves
    // two clicks. The action counts all four presses, wherever they land.
    for (const int x : {10, 30, 115, 125}) {
        mouse(SDL_MOUSEBUTTONDOWN, x);
        mouse(SDL_MOUSEBUTTONUP, x);
    }
    EXPECT_EQ(clicks, 2);

    finger(SDL_FINGERDOWN, 1, 0.05f);
    // A second finger while the first is down is ignored: it neither starts the action nor breaks
    // the first finger's click. The positions are fractions of the window, so 0.05 is x = 50.
    finger(SDL_FINGERDOWN, 2, 0.5f);
    finger(SDL_FINGERUP, 2, 0.5f);
    finger(SDL_FINGERUP, 1, 0.05f);
    EXPECT_EQ(clicks, 3);

    mouse(SDL_MOUSEBUTTONDOWN, 30);
    // Losing the focus drops the press, so the release that follows is no click.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    mouse(SDL_MOUSEBUTTONUP, 30);
    EXPECT_TRUE(engine.Tap(button));
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_SPACE}}});
    EXPECT_EQ(clicks, 4);
    // Four mouse presses, the first finger, the press cut short by the focus loss, the injected
    // tap and the space key make eight.
    EXPECT_EQ(taps, 8);
}

TEST_F(EngineTest, OnlyWebAddressesAreOpened) {
    const LogCapture log;
    std::vector<std::string> opened;
    const auto watch = engine.GetDevice().OnLinkOpened().Subscribe([&](const auto& url) { opened.push_back(url); });
    for (const char* url : {"", "file:///etc", "--help", "https://example.org"})
        engine.GetDevice().OpenLink(url);
    // Of an empty text, a file address, a command-line option and a web address, the last alone
    // gets through.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
}

TEST(WindowTest, KeepsToSixtyFramesASecondUntilItIsClosed) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Engine engine;
    const auto closer = Runtime::Current().OnUpdate().Subscribe([] {
        SDL_Event quit{.type = SDL_QUIT};
        // Pushed once, during frame 11, and read at the start of the next one, so the count ends
        // at 12.
        if (Time::FrameCount() == 11)
            SDL_PushEvent(&quit);
    });
    const auto start = std::chrono::steady_clock::now();
    engine.Run();
    EXPECT_EQ(Time::FrameCount(), 12u);
    // Twelve frames at 60 a second take 200 ms; one millisecond is allowed for rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(199));
}

TEST(WindowSizeTest, AWindowTakesTheLargestListedSizeThatItsRoomHolds) {
    // The counts show which listed sizes fit: 1280 x 720, 1600 x 900, 1920 x 1080 and 2560 x 1440.
    // Where none does, a single 16:9 size is derived from the room, as 1200 * 9 / 16 = 675, but
    // not below 960 x 540.
    const struct {
        Vec2Int room;
        std::size_t offered;
        Vec2Int largest;
    } cases[] = {
        {{1920, 1080}, 3, {1920, 1080}}, {{1598, 875}, 1, {1280, 720}},  // 1600 x 900 less a frame
        {{2560, 1600}, 4, {2560, 1440}}, {{1919, 2000}, 2, {1600, 900}}, // the narrower side counts
        {{1200, 700}, 1, {1200, 675}},                                   // below the smallest size listed
        {{600, 400}, 1, {960, 540}},                                     // but never too small to read
    };
    for (const auto& [room, offered, largest] : cases) {
        const auto sizes = SizesThatFit(room);
        EXPECT_EQ(sizes.size(), offered) << room.x << " x " << room.y;
        EXPECT_EQ(sizes.back(), largest) << room.x << " x " << room.y;
        EXPECT_EQ(FitSize(Vec2Int{3840, 2160}, room), largest) << "a size without room becomes the largest with room";
        const bool hasRoom = room.x >= 1000 && room.y >= 562;
        // A size that is not listed is kept as it is when there is room for it.
        EXPECT_EQ(FitSize(Vec2Int{1000, 562}, room), (hasRoom ? Vec2Int{1000, 562} : largest)) << room.x;
    }
}

// The display of the dummy driver is 1024 x 768, with no frame around a window.
TEST(WindowTest, AModeTakesEffectAtOnceWithinTheScreenAndNoSmallerThanTextReads) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const auto window = Window::Open("Torv");
    const auto size = [&] {
        Vec2Int size;
        SDL_GetWindowSize(window->Native(), &size.x, &size.y);
        return size;
    };
    const auto isFullScreen = [&] { return (SDL_GetWindowFlags(window->Native()) & SDL_WINDOW_FULLSCREEN) != 0; };
    EXPECT_TRUE(SDL_GetWindowFlags(window->Native()) & SDL_WINDOW_HIDDEN) << "until the saved mode is set";
    // No listed size fits into 1024 x 768, so the one on offer is derived from the width: 1024 * 9
    // / 16 = 576.
    EXPECT_EQ(window->Sizes(), (std::vector<Vec2Int>{{1024, 576}}));
    EXPECT_EQ(size(), (Vec2Int{1024, 576})) << "the largest size that fits, until a mode is set";

    const struct {
        WindowMode mode;
        Vec2Int size;
    } cases[] = {
        {{{1000, 600}, false}, {1000, 600}}, // fits
        {{{1600, 900}, false}, {1024, 576}}, // wider than the screen
        {{{640, 360}, false}, {960, 540}},   // too small to read
        {{{1000, 600}, true}, {1000, 600}},  // kept for when the full screen is left
        {{{1000, 600}, false}, {1000, 600}}, // back from the full screen
    };
    // The order matters: each mode is set on top of the one before, and the last must bring back a
    // window from the full screen.
    for (const auto& [mode, expected] : cases) {
        window->SetMode(mode);
        EXPECT_EQ(window->Mode(), (WindowMode{expected, mode.isFullScreen})) << "the mode in effect";
        EXPECT_EQ(isFullScreen(), mode.isFullScreen) << mode.size.x;
        // In full screen the window takes the size of the display, so its own size is checked
        // through Mode alone.
        if (!mode.isFullScreen)
            EXPECT_EQ(size(), expected) << mode.size.x << " x " << mode.size.y;
    }
    window->Show();
    EXPECT_FALSE(SDL_GetWindowFlags(window->Native()) & SDL_WINDOW_HIDDEN);
    EXPECT_FALSE(window->IsDestroyed());
}

TEST_F(EngineTest, AStillPictureIsNotDrawnAgain) {
    // The software renderer draws into this surface, so it is declared first and therefore
    // outlives the renderer.
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_ARGB8888));
    const SdlPointer<SDL_Renderer> native(SDL_CreateSoftwareRenderer(surface.get()));
    Renderer renderer(*native);
    const auto texture = std::make_shared<Texture>(Bitmap(4, 4, k_red));
    Node& node = Show(root, Sprite{texture, {0, 0, 4, 4}});
    const auto draws = [&] { return renderer.DrawIfChanged(engine.Scenes(), {64, 36}); };

    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    EXPECT_TRUE(renderer.DrawIfChanged(engine.Scenes(), {32, 18})) << "a new size";
    EXPECT_FALSE(renderer.DrawIfChanged(engine.Scenes(), {32, 18}));
    // Each change builds on the state left by the one before. Hiding the node comes last, since a
    // change to a hidden node would not show. Capture counts as a change because it uses the same
    // renderer for another picture.
    const std::vector<std::function<void()>> changes = {
        [&] { node.SetScale(0.5f); },
        [&] { node.Get<Picture>()->sprite.region = {0, 0, 2, 2}; },
        [&] { texture->Write(0, 0, Bitmap(1, 1, k_blue)); },
        [&] { renderer.Invalidate(); },
        [&] { renderer.Capture(engine.Scenes(), {8, 8}); },
        [&] { node.SetActive(false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_TRUE(renderer.DrawIfChanged(engine.Scenes(), {32, 18})) << i;
        // The second call shows that a change is used up by one drawing and does not keep the
        // screen busy.
        EXPECT_FALSE(renderer.DrawIfChanged(engine.Scenes(), {32, 18})) << i;
    }
}

TEST(TextureCacheTest, KeepsOnlyTheCopiesDrawnLately) {
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    const SdlPointer<SDL_Renderer> native(SDL_CreateSoftwareRenderer(surface.get()));
    TextureCache cache(*native);
    // Holding the textures keeps them alive, so their copies are dropped for lying idle and not
    // because the texture died.
    std::vector<std::shared_ptr<Texture>> seenOnce;
    for (int i = 0; i < 30; ++i) {
        seenOnce.push_back(std::make_shared<Texture>(Bitmap(16, 16, k_red)));
        cache.Get(seenOnce.back(), {1, 1});
        cache.Get(seenOnce.back(), {2, 2});
        // Prune marks the end of a picture, and idleness is counted in such pictures.
        cache.Prune();
    }
    const auto shown = std::make_shared<Texture>(Bitmap(16, 16, k_blue));
    SDL_Texture* const copy = cache.Get(shown, {1, 1});
    // One round more than the idle limit, enough for even the last of the thirty textures to run
    // out of time, while the copy asked for in each round stays.
    for (std::uint64_t picture = 0; picture <= TextureCache::k_idlePictures; ++picture) {
        ASSERT_EQ(cache.Get(shown, {1, 1}), copy) << "a copy in use is kept, not made again";
        cache.Prune();
    }
    EXPECT_EQ(cache.CopyCount(), 1u);
    EXPECT_EQ(cache.Bytes(), 16u * 16 * sizeof(Pixel));

    EXPECT_NE(cache.Get(seenOnce.front(), {2, 2}), nullptr) << "a dropped copy is made again when it is drawn";
    // The second argument of Get divides the size: {2, 2} makes an 8 x 8 copy of the 16 x 16
    // texture, so the cache holds 256 + 64 pixels.
    EXPECT_EQ(cache.Bytes(), (16u * 16 + 8 * 8) * sizeof(Pixel));
    // The vector held the last owner, and the cache does not keep the texture alive itself.
    seenOnce.front().reset();
    cache.Prune();
    EXPECT_EQ(cache.CopyCount(), 1u) << "the copies of a texture that died go at once";
}

TEST(ViewportTest, BarsFillWhatTheScreenHasBeyondSixteenByNine) {
    struct Case {
        Vec2Int screen;
        Rect expected; // Where the canvas lies, in fractions of the screen from its top-left corner.
    };
    // On 2400 x 1080 the canvas is 1920 wide, which is 0.8 of the screen with 0.1 at each side. On
    // 1024 x 768 it is 576 high, which is 0.75 with 0.125 above and below.
    for (const auto& [screen, expected] :
         {Case{{2400, 1080}, {0.1f, 0, 0.8f, 1}}, Case{{1024, 768}, {0, 0.125f, 1, 0.75f}},
          Case{{1920, 1080}, {0, 0, 1, 1}}}) {
        const Viewport viewport(screen);
        const Vec2 size = Vec2{k_canvasWidth, k_canvasHeight} * viewport.pixelsPerUnit;
        EXPECT_NEAR(viewport.topLeft.x / screen.x, expected.x, 1e-3f) << screen.x;
        EXPECT_NEAR(viewport.topLeft.y / screen.y, expected.y, 1e-3f) << screen.x;
        EXPECT_NEAR(size.x / screen.x, expected.width, 1e-3f) << screen.x;
        EXPECT_NEAR(size.y / screen.y, expected.height, 1e-3f) << screen.x;
    }
}

TEST(GifTest, LaysFramesOverEachOtherAndRefusesEveryTruncation) {
    // Two pixels wide, with a palette of red and blue: first both red for 0.1 s, then the right one blue for 0.25 s.
    using namespace std::string_view_literals;
    // The suffix keeps the full length of the literal; a plain character pointer would end at the
    // first zero byte.
    constexpr auto gif = "GIF89a\2\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"
                         "!\xF9\4\4\x0A\0\0\0,\0\0\0\0\2\0\1\0\0\2\2\x04\x0A\0"
                         "!\xF9\4\4\x19\0\0\0,\1\0\0\0\1\0\1\0\0\2\2\x4C\x01\0;"sv;
    const auto frames = DecodeGif(gif);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].picture.pixels, (std::vector{k_red, k_red}));
    // The second frame covers the right pixel alone, so the red on the left has to come from the
    // frame before.
    EXPECT_EQ(frames[1].picture.pixels, (std::vector{k_red, k_blue}));
    EXPECT_EQ(frames[1].delayMilliseconds, 250);
    // Even a cut that leaves the first frame whole must yield no frames at all, not a shorter
    // animation.
    for (std::size_t size = 0; size < gif.size(); ++size)
        EXPECT_TRUE(DecodeGif(gif.substr(0, size)).empty()) << size;
}

} // namespace
} // namespace Torv
