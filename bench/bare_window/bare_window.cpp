// The floor for the start-up memory measurement: a bare Qt 6 window with a
// menu, a tool bar and a 656 x 494 image, laid out like the game's window and
// titled like it, so bench/measure_startup.sh can watch it the same way.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

constexpr int ImageWidth = 656;
constexpr int ImageHeight = 494;
constexpr int StatusBarHeight = 19;

// Colours that do not repeat every 32 pixels, so the probe sees a painted image.
QImage MakeImage()
{
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    for (int y = 0; y < ImageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < ImageWidth; ++x) {
            line[x] = qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256);
        }
    }
    return image;
}

void AddMenusAndTools(QMainWindow& window)
{
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    tools->setMovable(false);
    const QStyle* style = window.style();
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_FileIcon,
                                               QStyle::SP_DialogHelpButton,
                                               QStyle::SP_BrowserReload,
                                               QStyle::SP_DialogCloseButton,
                                               QStyle::SP_ArrowBack,
                                               QStyle::SP_FileDialogDetailedView,
                                               QStyle::SP_MessageBoxInformation,
                                               QStyle::SP_DialogApplyButton,
                                               QStyle::SP_FileDialogListView};
    const char* menus[] = {"&Game", "&Options", "&Help"};
    int next = 0;
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (int item = 0; item < 3; ++item, ++next) {
            QAction* action = menu->addAction(style->standardIcon(pictures[next]),
                                              QStringLiteral("Command %1").arg(next + 1));
            tools->addAction(action);
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velumi"));
    AddMenusAndTools(window);
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(MakeImage()));
    picture->setFixedSize(ImageWidth, ImageHeight);
    window.setCentralWidget(picture);
    window.statusBar()->setFixedHeight(StatusBarHeight);
    window.setFixedWidth(ImageWidth);
    window.show();
    return QApplication::exec();
}
