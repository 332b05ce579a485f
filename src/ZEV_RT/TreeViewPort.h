#pragma once
// What the map tree needs of a tree view: nodes with a text, the id of the item they
// show and an image; a depth-first walk; the expanded state; the selection. The
// editor's map tree window implements it over its tree widget; tests use a plain one.
#include <cstdint>
#include <string>
#include <vector>

namespace zev {

class ITreeViewPort {
public:
    using TNode = void*; // a node of the view; nullptr is no node

    virtual ~ITreeViewPort() = default;
    // Removes every node.
    virtual void Clear() = 0;
    // Adds a node as the last child of Parent (nullptr: the last top-level node). Text
    // is model text (code page 936).
    virtual TNode AddNode(TNode parent, const std::string& text, int32_t itemId, int imageIndex) = 0;
    // The nodes added between these two may stay out of the view until EndAdding puts
    // them all in at once (a view fills faster in one pass); nothing else is asked of
    // the view in between. By default the nodes are in the view as they are added.
    virtual void BeginAdding() {}
    virtual void EndAdding() {}
    // Every node, depth first: parents before their children, siblings in order.
    virtual std::vector<TNode> Nodes() const = 0;
    virtual TNode ParentOf(TNode node) const = 0;
    // 0 for a top-level node.
    virtual int DepthOf(TNode node) const = 0;
    virtual int32_t ItemIdOf(TNode node) const = 0;
    virtual bool IsExpanded(TNode node) const = 0;
    virtual void SetExpanded(TNode node, bool expanded) = 0;
    virtual void Select(TNode node) = 0;
};

} // namespace zev
