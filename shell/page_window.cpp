#include "page_window.h"

#include "bmp_decoder.h"
#include "button_widget.h"
#include "label_widget.h"
#include "list_box_widget.h"
#include "page_content.h"
#include "page_host.h"
#include "picture_box_widget.h"
#include "platform_look.h"
#include "qt_values.h"
#include "text_box_widget.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace velmora {
namespace {

QImage pagePicture(PageId page)
{
    const auto bytes = pagePictureBytes(page);
    auto decoded = decodeBmp(bytes);
    releaseContentPages(bytes);
    if (auto* error = std::get_if<DecodeError>(&decoded)) {
        qWarning("picture of %s not shown: %s", pageName(page).data(), error->reason.c_str());
        return {};
    }
    return std::get<QImage>(std::move(decoded));
}

QString pageText(PageId page)
{
    const std::string_view bytes = pageTextBytes(page);
    QString text = toQString(bytes);
    releaseContentPages(std::as_bytes(std::span(bytes)));
    return text;
}

QStringList listItems(const ListBox& list)
{
    QStringList items;
    for (const auto item : list.items)
        items << toQString(item);
    return items;
}

} // namespace

PageWindow::PageWindow(const PageLayout& layout, PageHost& host, const PageWindow* below)
    : QWidget(nullptr, (below ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_layout(layout), m_host(host)
{
    setObjectName(toQString(pageName(layout.id)));
    setWindowTitle(toQString(layout.caption));

    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    buildMenu(m_menuBar, layout.menuBar);

    m_client = new QWidget(this);
    m_client->setFixedSize(toPixels(layout.clientSize.width), toPixels(layout.clientSize.height));
    m_client->setAutoFillBackground(true);
    QPalette background = m_client->palette();
    background.setColor(QPalette::Window, toQColor(layout.back));
    m_client->setPalette(background);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    frame->setMenuBar(m_menuBar);
    frame->addWidget(m_client);

    for (const auto& control : layout.controls)
        m_controls.push_back(buildControl(control));
    stackAndOrderControls();

    move(toPixels(layout.place.left), toPixels(layout.place.top));

    // Transient for the page below (which Qt writes for dialog windows only), so that a window
    // manager keeps this page, which takes the input, above the disabled ones.
    if (below) {
        winId();
        windowHandle()->setTransientParent(below->windowHandle());
    }
}

QWidget* PageWindow::control(std::string_view name) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_layout.controls[i].name == name)
            return m_controls[i];
    }
    return nullptr;
}

void PageWindow::showEvent(QShowEvent* event)
{
    // The stored place is the frame's outer corner. Qt maps a window moved before its first show
    // with its client area there; giving the native window its frame position just before it is
    // mapped lets the window manager place the frame there instead. The native window takes the
    // final size first, or showing it would set its geometry again, client position and all.
    if (!event->spontaneous()) {
        windowHandle()->resize(size());
        windowHandle()->setFramePosition(pos());
    }
    QWidget::showEvent(event);
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    // The shell decides when a page closes; the frame's command only asks.
    event->ignore();
    m_host.requestFrameClose(*this);
}

void PageWindow::buildMenu(QWidget* parent, MenuBar items)
{
    for (const auto& item : items) {
        const QString caption = toQString(item.caption);
        if (!item.children.empty()) {
            auto* menu = new QMenu(caption, parent);
            buildMenu(menu, item.children);
            if (auto* bar = qobject_cast<QMenuBar*>(parent))
                bar->addMenu(menu);
            else
                static_cast<QMenu*>(parent)->addMenu(menu);
            continue;
        }
        auto* action = new QAction(caption, parent);
        parent->addAction(action);
        if (item.action) {
            connect(action, &QAction::triggered, this,
                    [this, name = item.name, act = *item.action] {
                        m_host.requestAction(*this, name, act);
                    });
        }
    }
}

QWidget* PageWindow::buildControl(const ControlLayout& control)
{
    QWidget* widget = nullptr;
    if (const auto* button = control.as<PushButton>()) {
        auto* buttonWidget = new ButtonWidget(
            toQString(button->caption), toQFont(button->font.value_or(defaultFont)), m_client);
        if (control.click) {
            connect(buttonWidget, &QPushButton::clicked, this,
                    [this, name = control.name, act = *control.click] {
                        m_host.requestAction(*this, name, act);
                    });
        }
        widget = buttonWidget;
    } else if (const auto* label = control.as<Label>()) {
        widget = new LabelWidget(toQString(label->caption), toQFont(label->font),
                                 toQColor(label->back), toQColor(label->fore), m_client);
    } else if (const auto* text = control.as<TextBox>()) {
        widget = new TextBoxWidget(pageText(m_layout.id), toQFont(text->font.value_or(defaultFont)),
                                   text->verticalScrollBar, toQColor(text->back),
                                   toQColor(text->fore), m_client);
    } else if (const auto* picture = control.as<PictureBox>()) {
        const QColor back = picture->back ? toQColor(*picture->back) : pictureBoxColour;
        auto* box = new PictureBoxWidget(pagePicture(m_layout.id), back, m_client);
        if (control.click) {
            connect(box, &PictureBoxWidget::clicked, this,
                    [this, name = control.name, act = *control.click] {
                        m_host.requestAction(*this, name, act);
                    });
        }
        widget = box;
    } else if (const auto* list = control.as<ListBox>()) {
        auto* listWidget = new ListBoxWidget(listItems(*list), toQFont(list->font),
                                             toQColor(list->back), toQColor(list->fore), m_client);
        if (list->lookup) {
            listWidget->onTypedCharacter([this, listWidget, &control] {
                m_host.requestLookup(*this, control, *listWidget, true);
            });
            listWidget->onDoubleClick([this, listWidget, &control] {
                m_host.requestLookup(*this, control, *listWidget, false);
            });
        }
        widget = listWidget;
    }
    widget->setObjectName(toQString(control.name));
    widget->setGeometry(toPixels(control.place));
    return widget;
}

// The control stored first lies on top; the Tab key follows the tab positions.
void PageWindow::stackAndOrderControls()
{
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        (*it)->raise();

    std::vector<std::size_t> byTab(m_controls.size());
    for (std::size_t i = 0; i < byTab.size(); ++i)
        byTab[i] = i;
    std::ranges::sort(byTab, {},
                      [this](std::size_t i) { return m_layout.controls[i].tabPosition; });

    QWidget* previous = nullptr;
    for (const std::size_t i : byTab) {
        QWidget* widget = m_controls[i];
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus(Qt::OtherFocusReason);
        previous = widget;
    }
}

} // namespace velmora
