// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is given of a window: its accessibility tree walked from the window
// down, each object with what Qt's AT-SPI bridge passes on, its name, its description (a
// widget's tool tip when it has none) and, for an object with a text interface, its text. The
// bridge gives a value only through AT-SPI's numeric Value, so a text value is not counted.

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

struct HeardObject {
    QAccessible::Role role;
    QString name;
    QString description;
    QString text;
    bool shown;
};

inline void CollectHeard(QAccessibleInterface *object, bool shown, QList<HeardObject> &heard) {
    if (!object || !object->isValid())
        return;
    shown = shown && !object->state().invisible;
    QString text;
    if (QAccessibleTextInterface *t = object->textInterface())
        text = t->text(0, t->characterCount());
    heard.append({object->role(), object->text(QAccessible::Name),
                  object->text(QAccessible::Description), text, shown});
    for (int i = 0; i < object->childCount(); ++i)
        CollectHeard(object->child(i), shown, heard);
}

// Every object of the window's tree, in the walk's order.
inline QList<HeardObject> HeardIn(QWidget *window) {
    QList<HeardObject> heard;
    CollectHeard(QAccessible::queryAccessibleInterface(window), true, heard);
    return heard;
}

// What is read for the shown objects of that name: their descriptions and texts.
inline QStringList HeardWith(QWidget *window, const QString &name) {
    QStringList read;
    for (const HeardObject &o : HeardIn(window)) {
        if (o.shown && o.name == name)
            read << o.description << o.text;
    }
    read.removeAll(QString());
    return read;
}

// Whether some shown object of the given role is read with the text as its name,
// description or text.
inline bool IsHeard(QWidget *window, const QString &text,
                    QAccessible::Role role = QAccessible::NoRole) {
    for (const HeardObject &o : HeardIn(window)) {
        if (o.shown && (role == QAccessible::NoRole || o.role == role) &&
            (o.name == text || o.description == text || o.text == text))
            return true;
    }
    return false;
}
