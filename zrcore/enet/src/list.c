/*
 * Each list is a ring through its sentinel, which an empty list points at from both sides; these
 * calls only relink nodes, never allocate or free them, and insert and move treat the data pointer
 * as the node itself.
 */
#include "list.h"

void enet_list_clear(ENetList* list)
{
    list->sentinel.next = &list->sentinel;
    list->sentinel.previous = &list->sentinel;
}

ENetListIterator enet_list_insert(ENetListIterator position, void* data)
{
    ENetListIterator node = (ENetListIterator)data;
    node->previous = position->previous;
    node->next = position;
    node->previous->next = node;
    position->previous = node;
    return node;
}

void* enet_list_remove(ENetListIterator position)
{
    position->previous->next = position->next;
    position->next->previous = position->previous;
    return position;
}

/* The run is unlinked first, then relinked before position, which must lie outside the run. */
ENetListIterator enet_list_move(ENetListIterator position, void* dataFirst, void* dataLast)
{
    ENetListIterator first = (ENetListIterator)dataFirst;
    ENetListIterator last = (ENetListIterator)dataLast;

    first->previous->next = last->next;
    last->next->previous = first->previous;

    first->previous = position->previous;
    last->next = position;

    first->previous->next = first;
    position->previous = last;
    return first;
}

size_t enet_list_size(ENetList* list)
{
    size_t size = 0;
    for (ENetListIterator it = enet_list_begin(list); it != enet_list_end(list); it = enet_list_next(it))
        ++size;
    return size;
}
