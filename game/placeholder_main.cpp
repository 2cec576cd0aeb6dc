// Stands in for the game until the main window exists.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velumi");
    QMessageBox::information(nullptr, "Velumi", "The game is not built yet.");
    return 0;
}
