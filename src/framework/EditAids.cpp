// What an edit field can do beyond holding a text: a filter that sees each
// typed character first, and a list of completions offered under the field.
#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QStringListModel>
#include <utility>

#include "Controls.h"

namespace fw {
namespace {

class TypingFilter : public QObject {
 public:
  TypingFilter(QObject* parent, std::function<bool(char32_t)> filter)
      : QObject(parent), filter_(std::move(filter)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts and the keys that move or edit are the field's own.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint()) return false;
    return filter_(text[0].unicode());
  }

 private:
  std::function<bool(char32_t)> filter_;
};

}  // namespace

void Edit::FilterTyping(std::function<bool(char32_t typed)> filter) {
  if (QLineEdit* line = LineEdit())
    line->installEventFilter(new TypingFilter(line, std::move(filter)));
}

void Edit::OfferCompletions(const std::vector<std::string>& choices,
                            std::function<void(const std::string& choice)> accepted) {
  QLineEdit* line = LineEdit();
  if (!line || choices.empty()) return;
  QStringList list;
  list.reserve(static_cast<qsizetype>(choices.size()));
  for (const std::string& choice : choices) list.append(QString::fromStdString(choice));
  auto* completer = new QCompleter(new QStringListModel(list, line), line);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  // In the order given, not sorted: the caller's order is the one that matters.
  completer->setModelSorting(QCompleter::UnsortedModel);
  completer->setMaxVisibleItems(6);
  // The list is a window of its own: it takes the field's font, not the
  // application's, so that it reads as part of the dialog.
  completer->popup()->setFont(line->font());
  line->setCompleter(completer);
  // Only a choice taken from the list (a click, or Enter on it) is told:
  // typing on without taking one changes nothing.
  QObject::connect(
      completer, qOverload<const QString&>(&QCompleter::activated), line,
      [accepted = std::move(accepted)](const QString& choice) { accepted(choice.toStdString()); });
}

}  // namespace fw
