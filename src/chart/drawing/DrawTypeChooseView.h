#pragma once
#include "ui/LTBaseView.h"

#include <QStringList>
#include <functional>

// The drop-down list of a drawing family's sub-types beside the palette: one row of icon and
// title per sub-type, the chosen one highlighted. Rows are painted, not widgets.
class DrawTypeChooseView final : public LTBaseView {
    Q_OBJECT
public:
    explicit DrawTypeChooseView(const QRectF& frame, QWidget* parent = nullptr);

    double cellH = 36;
    int curIdx = 0;
    std::function<void(int)> tapCellAction;
    QStringList icons;
    QStringList titles;

    // Replaces the icons and the titles (each only when given) and resizes to the rows.
    void bindIcons(const QStringList* newIcons, const QStringList* newTitles);
    void setCurIdx(int idx);
    void setTapCellAction(std::function<void(int)> block) { tapCellAction = std::move(block); }
    void showView() { show(); raise(); }
    void hideView() { hide(); }
    void reloadView();
    void tapCell(int row);
    // The row under a point; -1 for none.
    int rowAt(const QPointF& p) const;
    static QFont titleFont();

    void changeThemeColor() override { update(); }
    void changeLanguage() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_hoverRow = -1;
};
