# Fixture eye shapes for the unit tests: three of them as the eye-space
# evaluation knows them, and two small ones.

eyes testgraphs

graph 101
diagram
    x
max 1
min 1

graph 202
diagram
    @x
max 1
min 0

graph 401
# An L of four points in a corner.
diagram
    -.
    -.*.
edges
    -1
    -211
max 2
min 1

graph 417
diagram
    (.x@
max 1
min 0
vital 3

graph 512
diagram
    -.X>
    -*-X
edges
    -100
    -2-1
max 2
min 1
vital 3
