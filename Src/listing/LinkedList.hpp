#pragma once
// A singly linked list with a cursor. Inserting puts the new item behind the cursor and moves the
// cursor to it, so that repeated inserts append in order. The list owns its items.

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

#include "api/Types.hpp"

template <class T>
class LinkedList {
    struct Node {
        T payload;
        std::unique_ptr<Node> next;
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        reference operator*() const { return node_->payload; }
        pointer operator->() const { return &node_->payload; }
        const_iterator& operator++()
        {
            node_ = node_->next.get();
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        friend class LinkedList;
        explicit const_iterator(const Node* node) : node_(node) {}
        const Node* node_ = nullptr;
    };

    LinkedList() = default;
    LinkedList(LinkedList&& other) noexcept
        : head_(std::move(other.head_)),
          cursor_(std::exchange(other.cursor_, nullptr)),
          count_(std::exchange(other.count_, 0))
    {
    }
    LinkedList& operator=(LinkedList&& other) noexcept
    {
        if (this != &other) {
            Clear();
            head_ = std::move(other.head_);
            cursor_ = std::exchange(other.cursor_, nullptr);
            count_ = std::exchange(other.count_, 0);
        }
        return *this;
    }
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    ~LinkedList() { Clear(); }

    void InsertAfterCurrent(T payload)
    {
        auto node = std::make_unique<Node>(Node{std::move(payload), nullptr});
        Node* inserted = node.get();
        std::unique_ptr<Node>& link = cursor_ != nullptr ? cursor_->next : head_;
        node->next = std::move(link);
        link = std::move(node);
        cursor_ = inserted;
        ++count_;
    }

    // Frees every item; the list is empty afterwards. Node by node, so a long list needs no deep
    // recursion.
    void Clear()
    {
        while (head_)
            head_ = std::move(head_->next);
        cursor_ = nullptr;
        count_ = 0;
    }

    Int32 GetCount() const { return count_; }
    const_iterator begin() const { return const_iterator(head_.get()); }
    const_iterator end() const { return const_iterator(); }

private:
    std::unique_ptr<Node> head_;
    Node* cursor_ = nullptr;
    Int32 count_ = 0;
};
