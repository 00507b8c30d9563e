#pragma once
#include "ui/LTBaseView.h"

#include <functional>

// One tab of a vertical tab list: an icon with a title under it, a selected, a normal and a hover look,
// an optional "new" badge and a dot (plain or "$"). A click calls tapAction with the item's tag.
class LeftItemView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LeftItemView(const QRectF& frame, QWidget* parent = nullptr);

    // Icon names (bundle names or web addresses); the icon changes at the next selection or hover.
    void setImg(const QString& name) { m_img = name; }
    void setImgSel(const QString& name) { m_imgSel = name; }
    QString img() const { return m_img; }
    QString imgSel() const { return m_imgSel; }
    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setIsSelect(bool select);
    bool isSelect() const { return m_isSelect; }
    void setShowLab(bool show);
    bool showLab() const { return m_showLab; }
    void setIsBigIcon(bool big) { m_isBigIcon = big; }
    void setIsNew(bool isNew);
    bool isNew() const { return m_isNew; }
    void setShowRedPoint(bool show);
    void setShowRedPoint_doll(bool show);
    // The dot's state as the later of the two setters left it.
    bool redPointShown() const { return m_dotShown; }
    QString redPointText() const { return m_dotText; }
    bool hovered() const { return m_hover; }

    // Icon side: 30 when big or when the selected icon is a web address, else 18.
    double iconSide() const;
    // The icon's frame: centred horizontally, its centre 8 above the item's centre.
    QRectF iconRect() const;
    // The name of the icon the current look shows.
    QString shownIcon() const;
    // The title as drawn: at most two lines within the item's width, broken between words.
    QStringList titleLines(const QFont& font) const;
    // The title's font: 9 points, smaller where a word of it would not fit the item's width.
    QFont titleFontToFit() const;

    std::function<void(long long tag)> tapAction;

    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_img;
    QString m_imgSel;
    QString m_title;
    bool m_isSelect = false;
    bool m_showLab = false;
    bool m_isBigIcon = false;
    bool m_isNew = false;
    bool m_dotShown = false;
    QString m_dotText;
    bool m_hover = false;
};
