#pragma once
#include "Event.h"
#include "Selectable.h"

#include <QRegularExpressionValidator>

/// A single-line text box over a Qt Quick TextInput, with the on-screen
/// keyboard and input methods (Vietnamese commit strings included) that come
/// with it. What the player types is told apart from text set by code:
/// `valueChanged` carries the text and whether the player made the change.
/// An edit ends once, on Enter or when the box loses focus, raising `endEdit`;
/// Enter also raises `submit`, after it.
class InputField : public Selectable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownTextChanged)
    Q_PROPERTY(Label* placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(ContentType contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(int characterLimit READ characterLimit WRITE setCharacterLimit NOTIFY characterLimitChanged)
    Q_PROPERTY(int maximumLength READ maximumLength NOTIFY characterLimitChanged)
    Q_PROPERTY(bool readOnly MEMBER m_readOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool focused READ isFocused NOTIFY focusedChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY lookChanged)
    Q_PROPERTY(QColor selectionColor MEMBER m_selectionColor NOTIFY lookChanged)
    Q_PROPERTY(QColor selectedTextColor MEMBER m_selectedTextColor NOTIFY lookChanged)
    Q_PROPERTY(QString fontFamily MEMBER m_fontFamily NOTIFY lookChanged)
    Q_PROPERTY(int fontSize MEMBER m_fontSize NOTIFY lookChanged)
    Q_PROPERTY(double padding MEMBER m_padding NOTIFY lookChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER m_hAlign NOTIFY lookChanged)
    Q_PROPERTY(QColor wellTop MEMBER m_wellTop NOTIFY lookChanged)
    Q_PROPERTY(QColor wellBottom MEMBER m_wellBottom NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor MEMBER m_edgeColor NOTIFY lookChanged)
    Q_PROPERTY(QColor focusColor MEMBER m_focusColor NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)

public:
    /// What the box accepts, and which keyboard it asks for.
    enum class ContentType { Standard, Password, Integer, Decimal, Alphanumeric, Email };
    Q_ENUM(ContentType)

    explicit InputField(QQuickItem* parent = nullptr);
    ~InputField() override;

    /// (text, byPlayer)
    Event<QString, bool> valueChanged;
    Event<QString> endEdit;
    Event<QString> submit;

    QString text() const;
    /// A change from code: raises valueChanged with byPlayer false.
    void setText(const QString& text);
    void setTextWithoutNotify(const QString& text);
    /// What the box shows: the text, masked for a password, with any word
    /// the input method is still composing.
    QString shownText() const;

    Label* placeholder() const { return m_placeholder; }
    void setPlaceholder(Label* placeholder);
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);
    /// The most UTF-16 units the player may enter; 0 for no limit.
    int characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int limit);
    int maximumLength() const;

    bool isFocused() const;
    /// Puts the cursor into the box and asks for the keyboard, as a tap would.
    Q_INVOKABLE void activate();
    /// Takes the cursor out; the edit ends.
    Q_INVOKABLE void deactivate();

    /// The Qt Quick TextInput the box is built over.
    QQuickItem* editor() const { return m_editor; }

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void shownTextChanged();
    void placeholderChanged();
    void contentTypeChanged();
    void characterLimitChanged();
    void readOnlyChanged();
    void focusedChanged();

protected:
    void componentComplete() override;
    void pressReleased(QPointF at) override;

private slots:
    void editorTextChanged();
    void accepted();

private:
    void write(const QString& text, bool notify);
    void editorFocusChanged();
    void finishEdit();
    void applyContentType();
    void showPlaceholder();

    QPointer<QQuickItem> m_editor;
    QPointer<Label> m_placeholder;
    QString m_pendingText;  // text set before the editor exists
    bool m_writing = false;
    bool m_editing = false;
    ContentType m_contentType = ContentType::Standard;
    int m_characterLimit = 0;
    bool m_readOnly = false;
    QRegularExpressionValidator m_validator;
    QColor m_textColor{0xFB, 0xF1, 0xDA};
    QColor m_selectionColor{0xFF, 0xC8, 0x00};
    QColor m_selectedTextColor{0x3A, 0x10, 0x04};
    QString m_fontFamily{QStringLiteral("Roboto")};
    int m_fontSize = 24;
    double m_padding = 20;
    int m_hAlign = Qt::AlignLeft;
    QColor m_wellTop{0x08, 0x02, 0x02};
    QColor m_wellBottom{0x1C, 0x0A, 0x08};
    QColor m_edgeColor{0xA8, 0x6E, 0x1A};
    QColor m_focusColor{0xFF, 0xC8, 0x00};
    double m_radius = 16;
};
