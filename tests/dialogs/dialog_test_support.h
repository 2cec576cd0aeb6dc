// Shared pieces of the dialog tests: recording prompts, a private store folder
// and a picture store of plain test images.
#pragma once

#include <memory>

#include <QImage>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include "presentation/image_store.h"
#include "presentation/modal_prompts.h"

// Records every prompt and answers the save dialog with a scripted name.
class TRecordingPrompts final : public TModalPrompts {
public:
    struct TPrompt {
        QString Kind;
        QString Text;
    };

    QList<TPrompt> Prompts;
    QString NextFileName;
    QString LastFilters;
    QString LastSuffix;

    std::optional<int> Integer(QWidget*, const QString&, const QString& label, int, int,
                               int) override
    {
        Prompts.append({QStringLiteral("integer"), label});
        return std::nullopt;
    }
    void Information(QWidget*, const QString& text) override
    {
        Prompts.append({QStringLiteral("information"), text});
    }
    void Error(QWidget*, const QString& text) override
    {
        Prompts.append({QStringLiteral("error"), text});
    }
    QString SaveFileName(QWidget*, const QString& nameFilters,
                         const QString& defaultSuffix) override
    {
        Prompts.append({QStringLiteral("save"), QString()});
        LastFilters = nameFilters;
        LastSuffix = defaultSuffix;
        return NextFileName;
    }
};

// Points the store at a fresh temporary folder and installs recording prompts
// for as long as it lives.
class TDialogTestScope {
public:
    TDialogTestScope()
    {
        QVERIFY(m_configDir.isValid());
        qputenv("XDG_CONFIG_HOME", m_configDir.path().toUtf8());
        SetModalPrompts(&Recorder);
    }
    ~TDialogTestScope() { SetModalPrompts(nullptr); }
    TDialogTestScope(const TDialogTestScope&) = delete;
    TDialogTestScope& operator=(const TDialogTestScope&) = delete;

    QString ConfigPath() const { return m_configDir.path(); }

    TRecordingPrompts Recorder;

private:
    QTemporaryDir m_configDir;
};

// Atlases whose face-0 cell differs from the rest, and six plain patterns,
// so a test can tell which rectangle a preview was copied from.
inline QRgb PatternColour(int index)
{
    return qRgb(40 * index, 255 - 40 * index, 100 + index);
}

inline std::unique_ptr<TImageForm> MakeTestImages()
{
    QImage atlas1(920, 224, QImage::Format_RGB32);
    atlas1.fill(qRgb(10, 10, 10));
    atlas1.setPixel(0, 0, qRgb(200, 0, 0));
    atlas1.setPixel(39, 55, qRgb(201, 0, 0));
    QImage atlas2 = atlas1;
    atlas2.fill(qRgb(20, 20, 20));
    atlas2.setPixel(0, 0, qRgb(0, 200, 0));
    atlas2.setPixel(39, 55, qRgb(0, 201, 0));
    QImage patterns(192, 32, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i) {
        for (int x = 32 * i; x < 32 * i + 32; ++x) {
            for (int y = 0; y < 32; ++y) {
                patterns.setPixel(x, y, PatternColour(i));
            }
        }
    }
    return std::make_unique<TImageForm>(atlas1, atlas2, patterns);
}
