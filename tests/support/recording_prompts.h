// The recording double of the modal prompts: every prompt in order as a kind
// ("information", "error", "confirm", "save") and its text; the save dialog answers with
// a scripted name and a question with a scripted answer.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "presentation/modal_prompts.h"

class TRecordingPrompts final : public TModalPrompts {
public:
    struct TPrompt {
        QString Kind;
        QString Text;
    };

    QList<TPrompt> Prompts;
    QString NextFileName;
    bool NextAnswer = false;
    QString LastFilters;
    QString LastSuffix;

    void Information(QWidget*, const QString& text) override
    {
        Prompts.append({QStringLiteral("information"), text});
    }
    void Error(QWidget*, const QString& text) override
    {
        Prompts.append({QStringLiteral("error"), text});
    }
    bool Confirm(QWidget*, const QString& text) override
    {
        Prompts.append({QStringLiteral("confirm"), text});
        return NextAnswer;
    }
    QString SaveFileName(QWidget*, const QString& nameFilters,
                         const QString& defaultSuffix) override
    {
        Prompts.append({QStringLiteral("save"), QString()});
        LastFilters = nameFilters;
        LastSuffix = defaultSuffix;
        return NextFileName;
    }

    // The texts of the prompts of one kind, in order.
    QStringList Texts(const QString& kind) const
    {
        QStringList texts;
        for (const TPrompt& prompt : Prompts) {
            if (prompt.Kind == kind) {
                texts << prompt.Text;
            }
        }
        return texts;
    }
};
