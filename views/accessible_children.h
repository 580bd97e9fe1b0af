// What the accessible interfaces of painted widgets share: leaves, factories installed once, and
// the parts' interfaces, made when first asked for and kept (Qt finds them again by their id)
// until the widget's own interface goes.
#pragma once

#include <QAccessible>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace vanoria {

// An accessible interface with no children and no object of its own: a cell, a painted part.
class LeafAccessible : public QAccessibleInterface {
  public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

// Qt asks every installed factory for every object: each is installed once per process.
inline void InstallFactoryOnce(QAccessible::InterfaceFactory factory) {
    static std::unordered_set<QAccessible::InterfaceFactory> installed;
    if (installed.insert(factory).second) QAccessible::installFactory(factory);
}

class AccessibleChildren {
  public:
    AccessibleChildren() = default;
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;
    ~AccessibleChildren() {
        for (const auto& [key, id] : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface* Get(int64_t key, const std::function<QAccessibleInterface*()>& make) {
        if (const auto found = ids_.find(key); found != ids_.end())
            return QAccessible::accessibleInterface(found->second);
        QAccessibleInterface* made = make();
        ids_[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

  private:
    std::unordered_map<int64_t, QAccessible::Id> ids_;
};

}  // namespace vanoria
