#pragma once
#include "ui/LTBaseView.h"

#include <QList>
#include <QSet>
#include <functional>
#include <memory>

class AreaMo;
class LTBaseTableRow;
class LTTableView;
class QPushButton;
class WQSearchBar;

// The drop-down panel of calling codes: a search bar over the hub's login areas, the entries that
// match (codes containing the text, or names containing it in any case; those whose code, or name
// for a text of letters, begins with it first), the current choice marked. A pick goes to the host
// through clickAreaAction; the host hides the panel.
class AreaCodeView final : public LTBaseView {
    Q_OBJECT
public:
    explicit AreaCodeView(const QRectF& frame, QWidget* parent = nullptr);

    using Area = std::shared_ptr<AreaMo>;

    // 0 the login window, 1 phone binding, 2 phone change: picks the analytics id of Return.
    quint64 areaFrom = 0;
    // Set by the login window only: sends the analytics id of showing.
    bool isLoginAlet = false;
    // The login window's login tab is selected (false: registration).
    bool isLogin = true;
    Area curMo;
    std::function<void(const Area&)> clickAreaAction;

    void showView();
    void hideView();
    void showSearchWithText(const QString& text);
    void enterAction();
    void reqAreaCodes();

    const QString& searchText() const { return m_searchText; }
    const QList<Area>& list() const { return m_list; }
    WQSearchBar* searchBar() const { return m_searchBar; }
    LTTableView* table() const { return m_table; }
    // The entries of `all` that match the search text, ranked as the panel shows them.
    static QList<Area> search(const QList<Area>& all, const QString& text);

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();
    void pick(const Area& area);
    LTBaseTableRow* rowView(int row);

    QPushButton* m_bgBtn = nullptr;
    QWidget* m_searchView = nullptr;
    WQSearchBar* m_searchBar = nullptr;
    LTTableView* m_table = nullptr;
    QString m_searchText;
    QList<Area> m_list;
    // Texts that already asked for the list since the panel opened, so an empty reply is not chased.
    QSet<QString> m_requestedFor;
};
