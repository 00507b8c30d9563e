#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/LTTextLine.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

// The client's push button (the platform's borderless push button): a title or styled title and an
// image, laid out by the image position and the title alignment, drawn in paintEvent. A click sends
// the action with the button as sender; once a given target is gone the action is dropped.
class QTextDocument;

class LTPushButton : public QAbstractButton {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* sender)>;

    // The platform's image positions.
    enum ImagePosition { NoImage = 0, ImageOnly = 1, ImageLeft = 2, ImageRight = 3, ImageBelow = 4, ImageAbove = 5, ImageOverlaps = 6 };
    enum LineBreakMode { LineBreakClipping = 2, LineBreakTruncatingHead = 3, LineBreakTruncatingTail = 4, LineBreakTruncatingMiddle = 5 };

    explicit LTPushButton(QWidget* parent = nullptr);
    ~LTPushButton() override;

    QString title() const { return text(); }
    void setTitle(const QString& title);
    // Takes `base` for the title, a step smaller down to three quarters of its size where the title
    // does not fit `width` less `padding` on each side, and returns the width the title then needs
    // with its padding, never less than `width`.
    double fitTitle(const QFont& base, double width, double padding);
    const std::optional<LTAttributedString>& attributedTitle() const { return m_attributedTitle; }
    void setAttributedTitle(const LTAttributedString& title);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    int imagePosition() const { return m_imagePosition; }
    void setImagePosition(int position);

    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    int lineBreakMode() const { return m_lineBreak; }
    void setLineBreakMode(int mode);
    // The colour of the title; invalid: the palette's button text.
    QColor contentTintColor() const { return m_tint; }
    void setContentTintColor(const QColor& color);

    int bezelStyle() const { return m_bezelStyle; }
    void setBezelStyle(int style) { m_bezelStyle = style; }
    bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered) { m_bordered = bordered; }

    QObject* target() const { return m_target; }
    void setTarget(QObject* target);
    const Action& action() const { return m_action; }
    void setAction(Action action) { m_action = std::move(action); }
    // Sends the action as a click does.
    void sendAction();

    // The screen's own selected mark; the button does not draw it.
    bool ltSelected() const { return m_ltSelected; }
    void setLtSelected(bool selected) { m_ltSelected = selected; }

    // Where the image and the title go inside the bounds.
    QRectF imageRect() const;
    QRectF titleRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutContent(QRectF* imageRect, QRectF* titleRect) const;
    QSizeF titleSize() const;

    std::optional<LTAttributedString> m_attributedTitle;
    QImage m_image;
    int m_imagePosition = ImageOnly;
    int m_alignment = kTextAlignCenter;
    int m_lineBreak = LineBreakTruncatingMiddle;
    QColor m_tint;
    int m_bezelStyle = 1;
    bool m_bordered = true;
    QPointer<QObject> m_target;
    bool m_hasTarget = false;
    Action m_action;
    bool m_ltSelected = false;
    mutable QSizeF m_titleSize;
    mutable bool m_titleSizeValid = false;
    mutable QString m_titleSizeText;
    // The plain title as cut and shaped for the width, cut and font it was last drawn with.
    LTTextLine m_titleLine;
    QString m_cutFor, m_cut;
    double m_cutWidth = -1;
    int m_cutMode = -1;
    QFont m_cutFont;
    // The styled title laid out for the width, font and colour it was last drawn with.
    std::unique_ptr<QTextDocument> m_titleDoc;
    double m_titleDocWidth = -1;
    QFont m_titleDocFont;
    QColor m_titleDocColour;
};
