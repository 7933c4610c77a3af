#pragma once

#include "page_layout.h"

#include <string_view>
#include <vector>

#include <QWidget>

class QMenuBar;

namespace velmora {

class PageHost;

// One open page: a fixed-size window with its menu bar and its controls, built from its layout.
class PageWindow final : public QWidget {
    Q_OBJECT

public:
    // A page opened above another names the page below it.
    PageWindow(const PageLayout& layout, PageHost& host, const PageWindow* below = nullptr);

    const PageLayout& layout() const { return m_layout; }
    PageId id() const { return m_layout.id; }
    QWidget* clientArea() const { return m_client; }
    QMenuBar* menuBar() const { return m_menuBar; }
    QWidget* control(std::string_view name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu(QWidget* parent, MenuBar items);
    QWidget* buildControl(const ControlLayout& control);
    void stackAndOrderControls();

    const PageLayout& m_layout;
    PageHost& m_host;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    std::vector<QWidget*> m_controls; // in stored order
};

} // namespace velmora
