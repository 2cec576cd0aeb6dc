// What the main window's tests share: prompts that record instead of
// blocking, a private settings folder, the pictures, and board helpers.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

#include "board/tile.h"
#include "presentation/modal_prompts.h"

class TGameControl;
class TImageForm;
class TMainForm;

class TRecordingPrompts : public TModalPrompts {
public:
    QStringList Informations;
    QStringList Errors;
    // The answer the next Integer prompt gives; nothing cancels it.
    std::optional<int> NextInteger;
    QStringList IntegerLabels;

    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    QString SaveFileName(QWidget* parent, const QString& nameFilters,
                         const QString& defaultSuffix) override;
    std::optional<int> Integer(QWidget* parent, const QString& title, const QString& label,
                               int value, int minimum, int maximum) override;
};

// Sets XDG_CONFIG_HOME to a fresh folder and installs the recording prompts
// for as long as it lives; create it before anything reads the store.
class TWidgetTestEnvironment {
public:
    TWidgetTestEnvironment();
    ~TWidgetTestEnvironment();
    TWidgetTestEnvironment(const TWidgetTestEnvironment&) = delete;
    TWidgetTestEnvironment& operator=(const TWidgetTestEnvironment&) = delete;

    const TImageForm& Images() const { return *m_images; }
    TRecordingPrompts Prompts;

private:
    QTemporaryDir m_configHome;
    std::unique_ptr<TImageForm> m_images;
};

struct TPlacedTile {
    TTileNumber Number;
    int X;
    int Y;
    int Z;
};

// Leaves exactly these tiles on the board, at these positions, with no
// selection and an empty undo stack, and redraws.
void ArrangeBoard(TMainForm& form, const std::vector<TPlacedTile>& tiles);

// A point of the board image (left + dx, top + dy of the tile's picture).
QPoint TilePoint(const TGameControl& game, TTileNumber number, int dx, int dy);

// A point where a press picks this tile, if any.
std::optional<QPoint> PointHitting(const TGameControl& game, TTileNumber number);

// A press on the board view at a board-image point.
void PressBoard(TMainForm& form, QPoint point);
void PressTile(TMainForm& form, TTileNumber number);
