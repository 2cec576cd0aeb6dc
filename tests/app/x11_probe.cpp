// Looks at the running game from outside, as an X client: waits for the
// "Velumi" window, checks its size and that the board is painted, and asks
// it to close the way a window manager would; or tells what a rectangle of a
// window shows, as a fingerprint that changes with any pixel.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr int ClientWidth = 656;
constexpr int ClientHeightBelowMenu = 542;
constexpr int BoardHeight = 494;
constexpr int StatusBarHeight = 19;
constexpr int PatternSize = 32;
constexpr auto Timeout = std::chrono::seconds(30);
constexpr auto PollInterval = std::chrono::milliseconds(5);

struct TDisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using TDisplay = std::unique_ptr<Display, TDisplayCloser>;

struct TImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using TImage = std::unique_ptr<XImage, TImageDestroyer>;

std::string WindowName(Display* display, Window window)
{
    XTextProperty property{};
    if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) {
        return {};
    }
    std::string name(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
    return name;
}

// The main window's title is its name, or its name, a dash and the deal in
// play; the dash may reach WM_NAME in another encoding than UTF-8.
bool IsNamed(const std::string& title, const std::string& name)
{
    const std::string prefix = name + " ";
    return title == name || (title.compare(0, prefix.size(), prefix) == 0 &&
                             title.find(" deal ", prefix.size()) != std::string::npos);
}

// The first viewable top-level window, with this name unless the name is empty.
std::optional<Window> FindWindow(Display* display, const std::string& name)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned int index = 0; index < count && !found; ++index) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[index], &attributes) != 0 &&
            attributes.map_state == IsViewable &&
            (name.empty() || IsNamed(WindowName(display, children[index]), name))) {
            found = children[index];
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// Pixels of the board area that differ from the background pattern, taken
// as the commonest colour of each position within the 32 x 32 repeat.
double PaintedShare(Display* display, Window window, int height)
{
    const int top = height - StatusBarHeight - BoardHeight;
    const TImage image(
        XGetImage(display, window, 0, top, ClientWidth, BoardHeight, AllPlanes, ZPixmap));
    if (!image) {
        return 0.0;
    }
    std::map<unsigned long, int> counts[PatternSize][PatternSize];
    for (int y = 0; y < BoardHeight; ++y) {
        for (int x = 0; x < ClientWidth; ++x) {
            ++counts[y % PatternSize][x % PatternSize][XGetPixel(image.get(), x, y)];
        }
    }
    long differing = 0;
    for (const auto& row : counts) {
        for (const auto& cell : row) {
            int total = 0;
            int commonest = 0;
            for (const auto& [colour, count] : cell) {
                total += count;
                commonest = count > commonest ? count : commonest;
            }
            differing += total - commonest;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(ClientWidth) * BoardHeight);
}

void AskToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// How many top-level windows are viewable; the topmost of them in `topmost`.
int ViewableWindows(Display* display, Window& topmost)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return 0;
    }
    int viewable = 0;
    for (unsigned int index = 0; index < count; ++index) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[index], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            ++viewable;
            topmost = children[index];
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return viewable;
}

int Fail(const char* message)
{
    std::fprintf(stderr, "x11 probe: %s\n", message);
    return 1;
}

// Prints a fingerprint (FNV-1a) of the pixels of a rectangle of a window.
int PrintRegion(Display* display, char* argv[])
{
    const auto window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const auto width = static_cast<unsigned>(std::atoi(argv[5]));
    const auto height = static_cast<unsigned>(std::atoi(argv[6]));
    const TImage image(XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap));
    if (!image) {
        return Fail("cannot read the window's pixels");
    }
    std::uint64_t hash = 14695981039346656037ULL;
    for (int row = 0; row < static_cast<int>(height); ++row) {
        for (int column = 0; column < static_cast<int>(width); ++column) {
            hash = (hash ^ XGetPixel(image.get(), column, row)) * 1099511628211ULL;
        }
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    return 0;
}

} // namespace

// Modes: "check" (size and painting, then close), "wait" (until painted),
// "close" (ask the game window to close), "close-any" (ask whatever window
// shows first to close, such as an error box), "close-box" (once a second
// window stands above the game's, such as a box, ask it to close), "region
// <window> <x> <y> <width> <height>" (the fingerprint of that rectangle of
// the window).
int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "check";
    const TDisplay display(XOpenDisplay(nullptr));
    if (!display) {
        return Fail("cannot open the display");
    }
    if (mode == "close-box") {
        const auto deadline = std::chrono::steady_clock::now() + Timeout;
        Window topmost = 0;
        while (ViewableWindows(display.get(), topmost) < 2) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return Fail("no box appeared above the game's window");
            }
            std::this_thread::sleep_for(PollInterval);
        }
        AskToClose(display.get(), topmost);
        return 0;
    }
    if (mode == "region") {
        return argc == 7 ? PrintRegion(display.get(), argv) : Fail("region needs five numbers");
    }
    const bool closeOnly = mode == "close" || mode == "close-any";
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    std::optional<Window> window;
    double painted = 0.0;
    XWindowAttributes attributes{};
    while (std::chrono::steady_clock::now() < deadline) {
        const bool anyWindow = mode == "close-any";
        window = FindWindow(display.get(), anyWindow ? std::string() : "Velumi");
        if (window && XGetWindowAttributes(display.get(), *window, &attributes) != 0 &&
            (closeOnly || attributes.height > StatusBarHeight + BoardHeight)) {
            painted = closeOnly ? 1.0 : PaintedShare(display.get(), *window, attributes.height);
            if (painted > 0.1) {
                break;
            }
        }
        std::this_thread::sleep_for(PollInterval);
    }
    if (!window) {
        return Fail("no window appeared");
    }
    if (painted <= 0.1) {
        return Fail("the board was never painted");
    }
    if (mode == "check") {
        std::printf("window %dx%d, %.0f%% of the board differs from the pattern\n",
                    attributes.width, attributes.height, painted * 100.0);
        if (attributes.width != ClientWidth) {
            return Fail("the window is not 656 pixels wide");
        }
        // The menu bar's height is the style's; the rest of the client is fixed.
        if (attributes.height <= ClientHeightBelowMenu ||
            attributes.height > ClientHeightBelowMenu + 60) {
            return Fail("the window is not 542 pixels plus a menu bar high");
        }
    }
    if (mode != "wait") {
        AskToClose(display.get(), *window);
    }
    return 0;
}
