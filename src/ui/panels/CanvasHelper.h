#pragma once
#include "CanvasScaler.h"
#include "Component.h"

#include <QPointer>

/// Chooses how the UI canvas scales by the shape of the screen: a landscape
/// screen at least twice as wide as it is high keeps the canvas's height, a
/// narrower one its width (a portrait screen the other way round).
class CanvasHelper : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameRotationType gameRotationType MEMBER gameRotationType)
    Q_PROPERTY(CanvasScaler* canvas MEMBER canvas)
    Q_PROPERTY(int screenWidth READ screenWidth)
    Q_PROPERTY(int screenHeight READ screenHeight)

public:
    enum class GameRotationType { Auto = 0, Landscape = 1, Portrait = 2 };
    Q_ENUM(GameRotationType)

    using Component::Component;

    Q_INVOKABLE void SetCanvasScale();
    Q_INVOKABLE void ScaleLandscape();
    Q_INVOKABLE void ScalePortrait();

    int screenWidth() const { return m_width; }
    int screenHeight() const { return m_height; }
    /// The screen size the choice is made from; taken from the window when created.
    void setScreenSize(int width, int height);

    GameRotationType gameRotationType = GameRotationType::Landscape;
    QPointer<CanvasScaler> canvas;

protected:
    void created() override;

private:
    /// Whole times the width holds the height, or none for an empty screen.
    std::optional<int> quotient() const;
    int m_width = 0;
    int m_height = 0;
};
