#pragma once

#include "core/common/SingletonComponent.h"
#include "engine/scene/Node.h"
#include "engine/text/LiveText.h"

namespace Torv::App {

/// Where commentary appears. A scene that has a hover panel supplies it.
class ICommentaryPanel : public Core::SingletonComponent<ICommentaryPanel> {
public:
    virtual ~ICommentaryPanel() = default;
    /// The text follows the locale while it is shown.
    virtual void ShowCommentaryPanel(LiveText text, Vec2 screenPosition) = 0;
    virtual void HideInfo() = 0;
};

/// Shows a node while the pointer is over this one.
class MouseOverShowObject : public Component {
public:
    explicit MouseOverShowObject(Node& target) : m_targetObject(target) {}

protected:
    void OnAttach() override;

private:
    Handle<Node> m_targetObject;
};

/// Shows an entry of the commentary table in the hover panel while the pointer is over the node.
class MouseOverCommentaryText : public Component {
public:
    std::string CommentaryID;

    explicit MouseOverCommentaryText(std::string ID = {}) : CommentaryID(std::move(ID)) {}
    void SetCommentaryID(std::string ID) { CommentaryID = std::move(ID); }

protected:
    void OnAttach() override;

private:
    void Show(Vec2 screenPosition) const;
};

} // namespace Torv::App
