#pragma once
#include "Component.h"
#include "CounterEffect.h"
#include "UIAnimation.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "widgets/Toggle.h"

#include <QPointer>
#include <QQmlListProperty>

/// What a list row (or a small panel) holds, by index: labels, buttons,
/// objects, pictures, counters, toggles and input boxes, so a screen fills a
/// row without a view class of its own. By convention `images[0]` is the row's
/// background and `objs[3]` holds the crowns `objs[0]` to `objs[2]` of the
/// first three ranks; `contents` is the part of the row that slides in.
class InforViewAllObjec : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> index MEMBER index NOTIFY partsChanged)
    Q_PROPERTY(QStringList str MEMBER str NOTIFY partsChanged)
    Q_PROPERTY(QQmlListProperty<Label> labels READ labelList NOTIFY partsChanged)
    Q_PROPERTY(QQmlListProperty<Button> buttons READ buttonList NOTIFY partsChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> objs READ objList NOTIFY partsChanged)
    Q_PROPERTY(QQmlListProperty<Picture> images READ imageList NOTIFY partsChanged)
    Q_PROPERTY(QQmlListProperty<CounterEffect> counterEffects READ counterList NOTIFY partsChanged)
    Q_PROPERTY(QQmlListProperty<Toggle> toggles READ toggleList NOTIFY partsChanged)
    Q_PROPERTY(QQmlListProperty<InputField> inputs READ inputList NOTIFY partsChanged)
    Q_PROPERTY(UIAnimation* animation MEMBER animation NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* contents MEMBER contents NOTIFY partsChanged)

public:
    using Component::Component;

    /// Shows `objs[index]` and hides every other entry.
    Q_INVOKABLE void SelectObj(int index);
    /// Turns on the toggle at `index` and every other one off.
    Q_INVOKABLE void SelectToggle(int index);
    /// Destroys the row (or panel) it sits in.
    Q_INVOKABLE void Delete();

    QQmlListProperty<Label> labelList() { return {this, &labels}; }
    QQmlListProperty<Button> buttonList() { return {this, &Buttons}; }
    QQmlListProperty<QQuickItem> objList() { return {this, &objs}; }
    QQmlListProperty<Picture> imageList() { return {this, &images}; }
    QQmlListProperty<CounterEffect> counterList() { return {this, &counterEffects}; }
    QQmlListProperty<Toggle> toggleList() { return {this, &toggles}; }
    QQmlListProperty<InputField> inputList() { return {this, &inputs}; }

    QList<int> index;
    QStringList str;
    QList<Label*> labels;
    QList<Button*> Buttons;
    QList<QQuickItem*> objs;
    QList<Picture*> images;
    QList<CounterEffect*> counterEffects;
    QList<Toggle*> toggles;
    QList<InputField*> inputs;
    QPointer<UIAnimation> animation;
    QPointer<QQuickItem> contents;

signals:
    void partsChanged();

protected:
    void activated() override;
};
