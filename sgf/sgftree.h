// SGF game trees: nodes with their properties, the tree wrapper and the
// coordinate helpers.
#pragma once

struct SGFProperty_t {
  SGFProperty_t *next;          // next property of the node
  short name;                   // first letter in the low byte, second in the high byte
  char *value;                  // owned text
};
using SGFProperty = SGFProperty_t;

struct SGFNode_t {
  SGFProperty *props;           // first property
  SGFNode_t *parent;
  SGFNode_t *child;             // first child: continues the main line
  SGFNode_t *next;              // next sibling
};
using SGFNode = SGFNode_t;

struct SGFTree_t {
  SGFNode *root;
  SGFNode *lastnode;            // where tree operations add by default
};
using SGFTree = SGFTree_t;
