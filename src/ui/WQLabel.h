#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/LTFontFit.h"
#include "ui/LTTextLine.h"
#include "ui/VerticalTextFieldCell.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPointer>
#include <QStaticText>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMouseEvent;
class QTextDocument;

// The general label: its text vertically centred and wrapped. setText either grows or shrinks the
// label's height to the text (at least minH) or, with adjustsFontSizeToFitWidth, shrinks the font
// until the text fits the width on one line. With an action it is a click target that fires on the
// press and keeps the press in mouseDownEvent.
class WQLabel : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* sender)>;

    explicit WQLabel(QWidget* parent = nullptr);
    explicit WQLabel(const QRectF& frame, QWidget* parent = nullptr);
    ~WQLabel() override;

    // The text shown by the last setText: empty for an empty text, lastStr while the fitting holds a longer one back.
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // Shows styled text as it is; the size does not change.
    void setAttributedStringValue(const LTAttributedString& text);
    const std::optional<LTAttributedString>& attributedStringValue() const { return m_attributed; }

    bool adjustsFontSizeToFitWidth = false;
    bool isBold = false;
    double minH = 14;
    double minimumScaleFactor = 0;  // stored only
    bool sp_need_mousedown = false;
    std::shared_ptr<const QMouseEvent> mouseDownEvent;
    VerticalTextFieldCell customCell;

    double maxFS() const { return m_fit.maxFS; }
    void setMaxFS(double size);
    double curfs() const { return m_fit.curfs; }
    bool errorStatus() const { return m_fit.errorStatus; }
    const QString& lastStr() const { return m_fit.lastStr; }
    double maxW() const { return m_fit.maxW; }
    void setMaxW(double w) { m_fit.maxW = w; }
    void adjustFont(const QString& text);
    void resetFont(const QString& text);

    int textAlignment() const { return m_alignment; }
    void setTextAlignment(int alignment);
    QColor textColor() const { return m_color; }
    void setTextColor(const QColor& color);

    void setTarget(QObject* target) { m_target = target; m_hasTarget = target != nullptr; }
    void setAction(Action action) { m_action = std::move(action); }
    bool hasAction() const { return bool(m_action); }

    // Number of text measurings so far (tests check that an unchanged text is not measured again).
    int measureCount() const { return m_measureCount; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configure();
    void invalidate();
    bool isSingleLine(const QString& text) const;
    double textHeight(const QString& text) const;

    QString m_text;
    std::optional<LTAttributedString> m_attributed;
    LTFontFit m_fit;
    int m_alignment = 0;
    QColor m_color;
    QPointer<QObject> m_target;
    bool m_hasTarget = false;
    Action m_action;
    int m_measureCount = 0;
    // What the last paint laid out, reused while text, font and size stay.
    QStaticText m_static;
    LTTextLine m_line;
    std::unique_ptr<QTextDocument> m_document;  // styled text, laid out
    QRectF m_drawRect;
    bool m_layoutValid = false;
    bool m_singleLine = false;
    std::optional<QFontMetricsF> m_metrics;
};
