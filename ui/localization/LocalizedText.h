#pragma once
// The base of the components that show a translated text on a label. The label shows the text of its
// key in the language it is told about (not through Translate, so it always shows the pack being
// announced); a key the pack lacks is logged and shown as it is. An empty key makes it a literal label
// that language changes leave alone.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedTypes.h"

#include <string>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Vorn::UI {

class LocalizedText : public Engine::Behaviour, public ILanguageListener {
public:
    Tag localizationTag = Tag::Unassigned;
    /// The key; empty for a literal text.
    std::string m_dictKey;

    /// The label's layout rectangle, looked up once.
    Engine::UI::RectTransform* RectTransform();

    virtual Engine::Color TextColor() const;
    virtual void SetTextColor(const Engine::Color& color);
    virtual TextAlignment Alignment() const = 0;
    /// A value outside the nine points leaves the alignment as it is.
    virtual void SetAlignment(TextAlignment alignment) = 0;

    void SetKey(const LocalizedKey& key) { SetKey(key.key); }
    /// Stores the key and draws the label for the active language at once.
    virtual void SetKey(const std::string& key);
    /// The label's current text.
    virtual std::string GetTextValue() const;
    /// Shows a literal text: the key is cleared first.
    virtual void SetTextValue(const std::string& text);
    /// Draws the label again for the active language.
    virtual void Refresh();

    const std::string& DictKey() const { return m_dictKey; }
    void SetDictKey(const std::string& key) { SetKey(key); }

    static const Engine::FieldTable& DesignerFields();

protected:
    LocalizedText() = default;
    LocalizedText& operator=(const LocalizedText& other);

    /// Shows the key's text of `language`; reads the pack first when asked and it is not loaded.
    void Draw(LanguagePreset* language, bool loadPack);
    /// The label the text goes on, or null.
    virtual Engine::UI::Text* Label() const = 0;
    /// Puts a text on the label.
    virtual void PutText(const std::string& text);

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform_;
};

} // namespace Vorn::UI
