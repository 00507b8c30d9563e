#pragma once
#include "ui/LTBaseView.h"

#include <QVariantList>

#include <functional>

class KLineMenuItem;

// The drop-down list of the chart's header controls: a transparent overlay over its host with a
// list of KLineMenuItem rows at a given rectangle. A click on a row selects it, reports it and
// closes the menu; a click anywhere else closes it without a choice. Rows beyond the row limit are
// reached by the wheel.
class KLineMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit KLineMenu(QWidget* host);

    // 0 text rows; any other value icon rows ({"text", "imgName"} entries).
    void setTyp(uint typ) { m_typ = typ; }
    uint typ() const { return m_typ; }
    // The icon rows of the chart header's pane-count list.
    void configChartNumMenu() { setTyp(1); }
    // A frame line round the list: none by day, 0.5 points of #545C65 at night.
    void configBorder();
    bool hasBorder() const { return m_border; }
    // The row frames: inset 8 on both sides, the highlight a tenth of the row height in from the top
    // and the bottom, the title 5 further in.
    QRectF rowHighlightRect(int visibleRow) const;
    static constexpr double kTitleFontSize = 16;
    static QColor nightBorderColor() { return QColor(0x54, 0x5C, 0x65); }
    void setIdx(int idx);
    int idx() const { return m_idx; }
    void setMaxCount(int count);
    void setCellH(double h) { m_cellH = h; }
    void configCVRect(const QRectF& rect);
    void configDatas(const QVariantList& datas);
    void selectItem(int index);
    // YES shows the menu over its host; NO hides it and lets it go.
    void show(bool show);

    std::function<void(int, const QVariant&)> selIdxBlock;

    QRectF listRect() const { return m_list; }
    double cellH() const { return m_cellH; }
    double maxH() const { return m_maxH; }
    int firstRow() const { return m_first; }
    // The row under a point of the menu, or -1.
    int rowAt(const QPointF& point) const;
    // Row i's view (view tag 167168 + i), or null.
    KLineMenuItem* rowView(int i) const;
    static constexpr long long kRowViewTagBase = 167168;

    void changeThemeColor() override
    {
        styleList();
        buildRows();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildRows();
    void styleList();
    void placeRows();
    QWidget* m_cv = nullptr;       // the list's clip
    QWidget* m_docView = nullptr;  // the rows, moved up by the rows scrolled past
    bool m_rowsWanted = false;     // rows asked for before the list had a width
    QVariantList m_datas;
    QRectF m_list;
    double m_cellH = 36;
    double m_maxH = 0;
    int m_maxCount = 0;
    int m_idx = 0;
    int m_first = 0;
    uint m_typ = 0;
    bool m_border = false;
};
