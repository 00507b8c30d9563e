#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>
#include <memory>

class AreaMo;

// One row of the calling-code list: "+" and the code on the left, the country on the right, the
// first occurrence of the search text in each coloured Blue_Title (exact, case-sensitive), a rounded
// box under the pointer and under the list's current choice. A click reports the row's record.
class AreaCodeCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit AreaCodeCell(const QRectF& frame, QWidget* parent = nullptr);

    static double cellH() { return 36; }

    using LTBaseTableRow::bindData;  // the base row's overload stays visible
    void bindData(const std::shared_ptr<AreaMo>& mo, const QString& searchText);
    void selectConfig(const std::shared_ptr<AreaMo>& current);
    void tapAction();

    std::function<void(const std::shared_ptr<AreaMo>&)> tapCellAction;

    std::shared_ptr<AreaMo> mo() const { return m_mo; }
    bool isSelect() const { return m_isSelect; }
    bool boxShown() const { return m_boxShown; }
    QColor boxColor() const { return m_boxColor; }
    QString codeText() const { return m_code; }
    QString cityText() const { return m_city; }
    // Where the search text is coloured in each text: start, or -1 when nothing is.
    qsizetype codeMatch() const { return m_codeMatch; }
    qsizetype cityMatch() const { return m_cityMatch; }
    qsizetype matchLength() const { return m_search.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawText(QPainter& p, const QRectF& r, const QString& text, qsizetype match, Qt::Alignment align);

    std::shared_ptr<AreaMo> m_mo;
    QString m_code;
    QString m_city;
    QString m_search;
    qsizetype m_codeMatch = -1;
    qsizetype m_cityMatch = -1;
    bool m_isSelect = false;
    bool m_boxShown = false;
    QColor m_boxColor;
};
