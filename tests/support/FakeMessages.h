/*
 * Replaces the user at message and input boxes: each call is logged, then answered at once from a
 * queue in first-in, first-out order. An empty queue gives defaultAnswer for a message box and a
 * refusal for an input box.
 */
#pragma once

#include "platform/Messages.h"

#include <QList>
#include <QQueue>

// Records every message box and input box instead of showing it; answers as scripted.
class FakeMessages : public platform::Messages {
public:
    struct Shown {
        QString text;
        Icon icon;
        Buttons buttons;
        QString title;
    };

    Answer show(const QString& text, Icon icon, Buttons buttons, const QString& title) override {
        shown.append({text, icon, buttons, title});
        return answers.isEmpty() ? defaultAnswer : answers.dequeue();
    }
    bool input(const QString& prompt, const QString& title, QString& value) override {
        prompts.append(prompt + QLatin1Char('|') + title);
        inputDefaults.append(value);
        // With nothing scripted, value keeps what the caller passed in and false is returned; a
        // scripted empty string still counts as an answer and returns true.
        if (inputs.isEmpty())
            return false;
        value = inputs.dequeue();
        return true;
    }
    QStringList texts() const {
        QStringList all;
        for (const auto& s : shown)
            all.append(s.text);
        return all;
    }

    QList<Shown> shown;
    QQueue<Answer> answers;
    Answer defaultAnswer = Answer::Ok;
    QStringList prompts;
    QStringList inputDefaults; // the answer each input box offered
    QQueue<QString> inputs;
};
