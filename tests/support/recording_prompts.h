// The recording double of the modal prompts: every prompt in order as a kind
// ("information", "error", "confirm", "integer", "save"), its text and its parent; the save dialog
// answers with a scripted name and a question with a scripted answer.
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "presentation/modal_prompts.h"

class TRecordingPrompts final : public TModalPrompts {
public:
    struct TPrompt {
        QString Kind;
        QString Text;
        const QWidget* Parent = nullptr;
    };

    QList<TPrompt> Prompts;
    QString NextFileName;
    bool NextAnswer = false;
    // The answer the next number prompt gives; nothing cancels it.
    std::optional<int> NextInteger;
    QString LastFilters;
    QString LastSuffix;

    void Information(QWidget* parent, const QString& text) override
    {
        Prompts.append({QStringLiteral("information"), text, parent});
    }
    void Error(QWidget* parent, const QString& text) override
    {
        Prompts.append({QStringLiteral("error"), text, parent});
    }
    bool Confirm(QWidget* parent, const QString& text) override
    {
        Prompts.append({QStringLiteral("confirm"), text, parent});
        return NextAnswer;
    }
    std::optional<int> Integer(QWidget* parent, const QString&, const QString& label, int, int,
                               int) override
    {
        Prompts.append({QStringLiteral("integer"), label, parent});
        return NextInteger;
    }
    QString SaveFileName(QWidget* parent, const QString& nameFilters,
                         const QString& defaultSuffix) override
    {
        Prompts.append({QStringLiteral("save"), QString(), parent});
        LastFilters = nameFilters;
        LastSuffix = defaultSuffix;
        return NextFileName;
    }

    // The parent of every prompt, in order.
    QList<const QWidget*> Parents() const
    {
        QList<const QWidget*> parents;
        for (const TPrompt& prompt : Prompts) {
            parents << prompt.Parent;
        }
        return parents;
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
