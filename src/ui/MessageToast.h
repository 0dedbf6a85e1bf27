/*
 * Declares a reusable toast whose opacity lives in the colours of its two items, with no separate
 * field for it.
 */
#pragma once
#include "Component.h"

#include <QPointer>
#include "widgets/Label.h"
#include "widgets/Picture.h"

/// A status bubble that shows a text at once and fades it out two seconds later.
class MessageToast : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* toastBg MEMBER toastBg REQUIRED)
    Q_PROPERTY(Label* toastContent MEMBER toastContent REQUIRED)
    Q_PROPERTY(double maxWidth MEMBER maxWidth)
    Q_PROPERTY(double maxHeight MEMBER maxHeight)

public:
    // Counted from SetData(): opaque for two seconds, transparent at three.
    static constexpr Seconds fadeDelay{2};
    static constexpr Seconds fadeTime{1};

    explicit MessageToast(QQuickItem* parent = nullptr);

    Q_INVOKABLE void SetData(const QString& str);
    Q_INVOKABLE void SetAlpha(double alpha);
    double alpha() const;

    QPointer<Picture> toastBg;
    QPointer<Label> toastContent;
    // Limits the text's share of the width, before 50 is added for the margins.
    double maxWidth = 200;
    // Used as the toast's height whatever the text needs, not just as a limit.
    double maxHeight = 100;

protected:
    void created() override;

private:
    QString fadeId() const;
};
