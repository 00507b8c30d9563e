#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class RecordMenuMO;

// A records filter pop-up: an overlay over its owner with a list of entries (36 points each, four
// visible, more scroll). Choosing an entry reports it as a RecordMenuMO: by NFCK_ChangeRecord_Sel in
// the main window, through the owner's callback inside the detached window. A click outside or Escape closes it.
class RecordMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit RecordMenu(QWidget* parent = nullptr);

    static constexpr double kItemH = 36, kMaxVisibleH = 144;

    void setShowInWindow(bool showInWindow) { m_showInWindow = showInWindow; }
    void setFromType(uint fromType) { m_fromType = fromType; }
    std::function<void(const std::shared_ptr<RecordMenuMO>&)> selBlock;
    uint typ() const { return m_typ; }
    void setTyp(uint typ);
    // Places the list at `rect`'s top left, as high as its entries (four at most). Where that runs
    // past the menu's bottom edge the list opens upward instead, its bottom at `upTo` (the top of the
    // tool bar that opened it); where neither side holds it all it takes the roomier side and scrolls.
    void configContentRect(const QRectF& rect, double upTo = -1);
    QRectF contentRect() const { return m_list; }
    void show(bool show);
    qint64 idx() const { return m_idx; }
    void setIdx(qint64 idx);
    // Back to the first entry without delivering it (a logout's reset must not reload its owner).
    void resetIdx() { m_idx = 0; m_scroll = 0; }
    const QStringList& datas() const { return m_datas; }

    // A filter menu of a view inside the detached records window: made on first use over `owner`,
    // its choices handed to `choose`; framed over the owner, fed from `fromType`'s records, its list
    // under `anchor` at the tool bar's bottom edge, then shown.
    static RecordMenu* showInOwner(QPointer<RecordMenu>& menu, QWidget* owner, const QWidget* anchor, double toolBottom,
                                   uint fromType, uint typ, const QSizeF& size,
                                   std::function<void(const std::shared_ptr<RecordMenuMO>&)> choose);

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_showInWindow = false;
    uint m_fromType = 0;
    uint m_typ = 0;
    qint64 m_idx = 0;
    int m_hover = -1;
    double m_scroll = 0;
    QStringList m_datas;
    QRectF m_list;
    // Where the list asked to open, and the bottom edge it may open upward to.
    QRectF m_asked;
    double m_upTo = -1;
};
