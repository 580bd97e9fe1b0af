// A tool window's place in the stacking order comes from its owner (its transient parent): the
// owner must be managed by the window manager before the tool window is mapped.
#include "dialogs/tool_window.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace vanoria {
namespace {

// The owner's top-level window, or null.
QWidget* OwnerOf(QWidget* window) {
    QWidget* parent = window->parentWidget();
    return parent ? parent->window() : nullptr;
}

void ShowOver(QWidget* window) {
    window->show();
    window->raise();
}

int& Pending() {
    static int pending = 0;
    return pending;
}

// Shows the tool window once the owner is exposed, that is once the window manager has mapped
// it: a tool window mapped while the manager is still taking the owner in is stacked wrongly
// or never drawn.
class ShowAfterOwner : public QObject {
  public:
    ShowAfterOwner(QWidget* window, QWidget* owner)
        : QObject(owner), window_(window), owner_(owner) {
        ++Pending();
        owner->installEventFilter(this);
        if (QWindow* handle = owner->windowHandle()) handle->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The owner's window exists from its first show on.
        if (event->type() == QEvent::Show && watched == owner_) {
            if (QWindow* handle = owner_->windowHandle()) handle->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && owner_ && watched == owner_->windowHandle() &&
                   owner_->windowHandle()->isExposed()) {
            owner_->removeEventFilter(this);
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (window_ && !window_->isVisible()) ShowOver(window_);
                deleteLater();
            });
        }
        return false;
    }

  public:
    ~ShowAfterOwner() override { --Pending(); }

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> owner_;
};

// What a rectangle shares with another, in pixels.
long long Overlap(const QRect& a, const QRect& b) {
    const QRect common = a & b;
    return common.isEmpty() ? 0 : (long long)common.width() * common.height();
}

}  // namespace

void MakeToolWindow(QWidget* window, Qt::WindowFlags hints) {
    window->setWindowFlags(Qt::Tool | hints);
}

void ShowToolWindow(QWidget* window) {
    QWidget* owner = OwnerOf(window);
    if (!owner || (owner->windowHandle() && owner->windowHandle()->isExposed())) {
        ShowOver(window);
        return;
    }
    new ShowAfterOwner(window, owner);
}

int PendingToolWindows() {
    return Pending();
}

QRect PlaceBeside(QSize size, const QRect& owner, const QRect& area, const QList<QRect>& taken) {
    QList<QRect> candidates;
    // Beside the owner, from its top down past the windows already there.
    QList<int> tops{owner.top()};
    for (const QRect& other : taken) tops.append(other.bottom() + 1);
    std::sort(tops.begin(), tops.end());
    for (const int left : {owner.right() + 1, owner.left() - size.width()})
        for (const int top : tops) candidates.append(QRect(QPoint(left, top), size));
    candidates.append(QRect(QPoint(owner.left(), owner.bottom() + 1), size));
    candidates.append(QRect(QPoint(owner.left(), owner.top() - size.height()), size));
    const auto coversTaken = [&taken](const QRect& place) {
        long long covered = 0;
        for (const QRect& other : taken) covered += Overlap(place, other);
        return covered;
    };
    for (const QRect& place : candidates)
        if (area.contains(place) && !place.intersects(owner) && coversTaken(place) == 0)
            return place;
    // No room: inside the screen, over as little of the owner as it can, then of the others.
    QRect best;
    std::pair<long long, long long> least{-1, -1};
    for (QRect place : candidates) {
        place.moveLeft(std::clamp(place.left(), area.left(), area.right() + 1 - size.width()));
        place.moveTop(std::clamp(place.top(), area.top(), area.bottom() + 1 - size.height()));
        const std::pair<long long, long long> covered{Overlap(place, owner), coversTaken(place)};
        if (least.first < 0 || covered < least) {
            least = covered;
            best = place;
        }
    }
    return best;
}

void MoveBesideOwner(QWidget* window) {
    QWidget* owner = OwnerOf(window);
    if (!owner) return;
    QScreen* screen = owner->screen();
    if (!screen) return;
    // Before the first show the frame is not known: the owner's frame stands in for it.
    const QSize frame = owner->frameGeometry().size() - owner->size();
    const QSize outer = window->sizeHint().expandedTo(window->minimumSizeHint()) + frame;
    QList<QRect> taken;
    for (QWidget* other : owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != window && other->isWindow() && other->isVisible())
            taken.append(other->frameGeometry());
    const QRect place =
        PlaceBeside(outer, owner->frameGeometry(), screen->availableGeometry(), taken);
    // A window not yet shown is placed by its client area; the frame goes round it.
    window->move(place.topLeft() +
                 (owner->geometry().topLeft() - owner->frameGeometry().topLeft()));
}

}  // namespace vanoria
