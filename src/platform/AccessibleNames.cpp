/*
 * Walks the template's controls beside their widgets. Each edit and combo box is given the trimmed
 * text of the control that NamingNeighbourOf finds for it, and that control becomes its buddy when
 * it is a label.
 */
#include "platform/AccessibleNames.h"

#include <QLabel>
#include <QString>
#include <optional>

#include "platform/ControlNeighbours.h"

void NameFieldsAfterTheirLabels(const DialogTemplate& dialogTemplate,
                                const std::vector<QWidget*>& widgets) {
    // widgets[i] must belong to controls[i]; the loop runs over widgets, so the template must hold
    // at least as many controls.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlKind kind = dialogTemplate.controls[i].kind;
        if (kind != ControlKind::Edit && kind != ControlKind::ComboBox) continue;
        const std::optional<std::size_t> neighbour = NamingNeighbourOf(dialogTemplate, i);
        if (!neighbour) continue;
        const QString name = QString::fromStdString(dialogTemplate.controls[*neighbour].text);
        widgets[i]->setAccessibleName(name.trimmed());
        // qobject_cast gives null for a check box, so only labels become buddies.
        if (auto* label = qobject_cast<QLabel*>(widgets[*neighbour])) label->setBuddy(widgets[i]);
    }
}
