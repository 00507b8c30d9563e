#pragma once
#include "ui/LTBaseView.h"

#include <QStringList>

#include <functional>

// A small list menu over the whole content of the main window: its rows sit in a box at the content
// rectangle, a click on a row chooses it and a click anywhere else closes the menu. Stands in for the
// kit's list menu in the top bar's theme chooser.
class TopThemeMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit TopThemeMenu(QWidget* parent = nullptr);

    static constexpr double kRowH = 32;

    void setDatas(const QStringList& titles);
    QStringList datas() const { return m_titles; }
    void setMaxCount(int count) { m_maxCount = count; }
    // Origin and width of the box; its height follows the rows.
    void configContentRect(const QRectF& rect);
    QRectF contentRect() const;
    void show(bool show);
    // A click on row i, as the user makes it.
    void choose(int i);

    std::function<void(int index)> chooseAction;

    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QStringList m_titles;
    int m_maxCount = 2;
    QRectF m_box;
    int m_hover = -1;
};
