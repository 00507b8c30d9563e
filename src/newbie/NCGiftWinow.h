#pragma once
#include "ui/BaseWindow.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class LTSubBase;
class NCGiftItem;
class NCGiftMO;
class QScrollArea;

// The newcomer gift grid shown right after a registration: two columns of gift tiles in an
// application-modal window. A tile's button closes the grid and starts what the gift is for.
// Modality comes from the window itself, so showing returns at once and no close path waits on a
// nested event loop.
class NCGiftWinow final : public BaseWindow {
    Q_OBJECT
public:
    explicit NCGiftWinow(const QRectF& frame = QRectF(0, 0, 660, 417));
    ~NCGiftWinow() override;

    // The open grid (reused with the new list and callback) or a new one, shown.
    static NCGiftWinow* showWindow(const QList<std::shared_ptr<NCGiftMO>>& gifts, std::function<void()> shutBlock);
    static NCGiftWinow* showWindow(const QList<std::shared_ptr<NCGiftMO>>& gifts) { return showWindow(gifts, nullptr); }
    static NCGiftWinow* getTipWindow();
    static void shutWindow();

    void setList(const QList<std::shared_ptr<NCGiftMO>>& list);
    const QList<std::shared_ptr<NCGiftMO>>& list() const { return m_list; }
    bool xz() const { return m_xz; }
    std::function<void()> shutBlock;

    void showAction() override;
    void hideAction() override;
    void otherShut();
    void clickAction(const std::shared_ptr<NCGiftMO>& gift);
    void changeLanguage() override;
    void changeThemeColor() override;

    QList<NCGiftItem*> items() const;
    QList<QWidget*> dividers() const;
    QWidget* docView() const;
    QScrollArea* scView() const { return m_scView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void configNos();
    void fitMainWindow();
    void addVLine();
    void profileAction(const std::shared_ptr<NCGiftMO>& gift);

    QList<std::shared_ptr<NCGiftMO>> m_list;
    bool m_xz = false;
    QScrollArea* m_scView = nullptr;
    LTSubBase* m_docView = nullptr;
    QWidget* m_vLine = nullptr;
    double m_vw = 0, m_vh = 0;
    // The height of the list's view as laid out, before it is fitted into the main window.
    double m_viewH = 0;
    QPointer<QWidget> m_watchedMain;
};
