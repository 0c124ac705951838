/*
 * Makes translated copies of dialog templates and keeps them in a static map, so the references it
 * hands out stay valid for the rest of the run. Each call translates a fresh copy and looks it up
 * by its context and translated texts.
 */
#include "ui/TranslatedTemplate.h"

#include <QCoreApplication>
#include <map>
#include <string>

namespace {

std::string Translated(const char* context, const std::string& text) {
    // Empty texts stay empty without a lookup.
    if (text.empty()) return text;
    return QCoreApplication::translate(context, text.c_str()).toStdString();
}

// The context and every text of the copy, one after another: copies of a template in the same
// language are the same copy.
std::string KeyOf(const char* context, const DialogTemplate& dialogTemplate) {
    std::string key = std::string(context) + '\0' + dialogTemplate.caption;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        key += '\0' + control.text;
        for (const std::string& item : control.items) key += '\0' + item;
    }
    return key;
}

}  // namespace

const DialogTemplate& TranslatedTemplate(const DialogTemplate& dialogTemplate,
                                         const char* context) {
    static std::map<std::string, DialogTemplate> translations;
    DialogTemplate translated = dialogTemplate;
    translated.caption = Translated(context, translated.caption);
    for (ControlTemplate& control : translated.controls) {
        control.text = Translated(context, control.text);
        for (std::string& item : control.items) item = Translated(context, item);
    }
    std::string key = KeyOf(context, translated);
    // try_emplace keeps the copy already stored under a key. A second call with the same texts
    // therefore returns the object that controls may still hold, instead of replacing it.
    return translations.try_emplace(std::move(key), std::move(translated)).first->second;
}
