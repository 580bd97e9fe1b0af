// Accessible interfaces of the parts of a painted widget, made when first asked for and kept
// (Qt finds them again by their id) until the widget's own interface goes.
#pragma once

#include <QAccessible>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace vanoria {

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
