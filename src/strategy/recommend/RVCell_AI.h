#pragma once
#include "strategy/recommend/RRVMO.h"
#include "strategy/recommend/YDMO.h"
#include "strategy/recommend/RecommendRow.h"

#include <QFont>

#include <array>

class TolTipButton;
class WQLabel2;

// A row of the AI and movement column: a movement (type 0) or an AI entry (types 1 to 4) in four
// cells, plus the trend badge in type 4. A click makes it the chosen row of its type; a double
// click opens its product in the trading view. In title mode it is the row of column titles.
class RVCell_AI final : public RecommendRow {
    Q_OBJECT
public:
    explicit RVCell_AI(const QRectF& frame, QWidget* parent = nullptr);

    using ColumnTexts = std::array<QString, 4>;
    // The four column titles of a type, and the four texts a record shows in it (empty for a record
    // of the other kind).
    static ColumnTexts titleTexts(quint64 typ);
    static ColumnTexts shownTexts(quint64 typ, const std::any& record);
    // The widest text of each column over the titles and the whole list: the cells are laid out so
    // that these fit, the usual shares where they do, else a smaller font and cells as wide as
    // their texts (the hot list's rule).
    void setColumnTexts(const ColumnTexts& widest);

    void setTipCell(bool tip) { m_tipCell = tip; }
    qint64 idx() const { return m_idx; }
    void setIdx(qint64 idx) { m_idx = idx; }
    quint64 typ() const { return m_typ; }
    void setTyp(quint64 typ) { m_typ = typ; }
    const YDMO::Ptr& ydmo() const { return m_ydmo; }
    const RRVMO::Ptr& mo() const { return m_mo; }
    WQLabel2* labs[4] = {};
    // The trend badge, made the first time a type-4 row needs it.
    TolTipButton* lab4() const { return m_lab4; }

    void confitTextTip();
    void bindData(const std::any& data) override;
    void configUpDownToltipBtn();
    QString get_CurKey() const;
    QString get_CurIdx() const { return QStringLiteral("codeIdx_%1").arg(m_idx); }
    QString get_CurCode() const;
    bool isSelCode() const;
    void checkShowBgColor();

protected:
    void configLayout() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    qint64 m_idx = 0;
    quint64 m_typ = 0;
    YDMO::Ptr m_ydmo;
    RRVMO::Ptr m_mo;
    TolTipButton* m_lab4 = nullptr;
    // The badge's width, its title's font fitted, at most `room`.
    double badgeWidthWithin(double room);
    ColumnTexts m_widest;
    QFont m_font;
};
