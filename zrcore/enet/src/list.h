/* Intrusive circular lists with a sentinel: O(1) insert, remove and splice,
   no allocation. */
#ifndef ZRENET_LIST_H
#define ZRENET_LIST_H

#include "zrenet.h"

void enet_list_clear(ENetList* list);
ENetListIterator enet_list_insert(ENetListIterator position, void* data);
void* enet_list_remove(ENetListIterator position);
/* Moves [dataFirst, dataLast] before `position`. */
ENetListIterator enet_list_move(ENetListIterator position, void* dataFirst, void* dataLast);
size_t enet_list_size(ENetList* list);

#define enet_list_begin(list) ((list)->sentinel.next)
#define enet_list_end(list) (&(list)->sentinel)
#define enet_list_empty(list) (enet_list_begin(list) == enet_list_end(list))
#define enet_list_next(iterator) ((iterator)->next)
#define enet_list_previous(iterator) ((iterator)->previous)
#define enet_list_front(list) ((void*)(list)->sentinel.next)

#endif
