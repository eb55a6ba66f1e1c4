# Eye-shape graphs: the small eye spaces the eye-space evaluation knows,
# with the eyes each gives and its vital point.
#
# Each graph is drawn as rows of vertex types, rows from the top; "-" is a
# point that is not part of the shape (an owner stone or a point off the
# board).  Vertices are numbered in reading order of the drawing; the
# neighbours of a vertex are the orthogonally adjacent vertices.
#   .  empty                         x  empty or an opponent stone
#   X  an opponent stone             !  empty, marginal
#   @  empty, marginal, vital for both sides
#   (  empty, marginal, vital for the attacker
#   )  empty, marginal, vital for the defender
#   *  empty, vital for both sides
#   <  empty, vital for the attacker  >  empty, vital for the defender
# A marginal point is one the opponent can play safely from outside (or a
# false eye).  "edges" gives, per vertex, the number of board edges the
# point must lie on at least (1 on the first line, 2 in a corner), "-"
# elsewhere; without it every vertex has 0.  In the comments a "stone" is
# an opponent stone inside the space.
# "max" is the number of eyes when the owner moves first, "min" when the
# opponent moves first; "vital" the index of the vertex returned as the
# vital point (by default the first vertex of a vital type when max and min
# differ).  The eye-space evaluation takes the first graph that matches a
# space, so a graph answers only for the spaces no earlier graph takes: the
# shapes in a corner or with opponent stones come before the general ones.
#
# The values come from tools/eyesolve/, which plays every shape out inside
# a living wall of the owner, with either side first: an opponent stone on
# a marginal point is joined to the outside and cannot be captured, the
# opponent wins every ko, and eyes are the empty regions that keep no
# marginal point and touch no opponent stone at the end.  A vertex marked
# vital for a side is a move of that side that reaches the best count.
# Three long-standing shapes (401, 506, 512) keep values on the safe side
# of what the solver finds; their comments say why.  The evaluation does
# not search spaces of more than seven inner points, which leaves 1001 to
# the counting rule (the solver reports it as never consulted).

eyes graphs

# --------------------------------------------------------------- 1 point

graph 101
# one-point eye
diagram
    x
max 1
min 1

graph 102
# a marginal point alone: no eye
diagram
    !
max 0
min 0

# -------------------------------------------------------------- 2 points

graph 201
# two-point eye
diagram
    xx
max 1
min 1

graph 202
# two points, one marginal: the margin decides the eye
diagram
    @x
max 1
min 0

graph 203
# two marginal points
diagram
    !!
max 0
min 0

# -------------------------------------------------------------- 3 points

graph 301
# straight three with a stone at each end: the owner captures both
diagram
    X.X
max 2
min 2

graph 302
# straight (or bent) three: the middle point is vital
diagram
    x*x
max 2
min 1

graph 303
# three points with a stone in the middle
diagram
    xXx
max 1
min 1

graph 304
# three points, marginal at one end
diagram
    !.x
max 1
min 1

graph 305
# three points, marginal end next to a stone
diagram
    @Xx
max 1
min 0

graph 306
# three points, marginal in the middle
diagram
    x@x
max 2
min 0

graph 391
# three points, marginal at both ends
diagram
    !x!
max 0
min 0

graph 392
# three points, two marginal ones at one end
diagram
    !@.
max 1
min 0

graph 393
# three marginal points
diagram
    !!!
max 0
min 0

# -------------------------------------------------------------- 4 points

graph 401
# bent four with the bend in the corner.  The solver finds two eyes with
# either side to move: after the opponent's placement beside the corner the
# owner plays the corner, and when the opponent takes it as a ko the owner
# ataris both stones from the far end and captures them.  The table keeps
# the safer count of one eye.
diagram
    -.
    -.*.
edges
    -1
    -211
max 2
min 1

graph 410
# bent four in the corner, a stone on the vital point
diagram
    --.
    .X*
edges
    --1
    112
max 2
min 1

graph 411
# straight four, stones at one end and on the far pair
diagram
    X.XX
max 2
min 2

graph 412
# straight four with a stone on a middle point
diagram
    x*Xx
max 2
min 1

graph 413
# four round the corner, marginal at both ends
diagram
    @
    .<(
edges
    1
    211
max 1
min 0

graph 414
# four round the corner, marginal at both ends, a stone beside the corner
diagram
    !
    .X!
edges
    1
    211
max 0
min 0

graph 415
# four round the corner, a marginal point next to the corner
diagram
    x
    @
    .x
edges
    1
    1
    21
max 2
min 0

graph 416
# four round the corner, marginal at the end, a stone next to the corner
diagram
    @
    X
    ..
edges
    1
    1
    21
max 1
min 0

graph 417
# four points, marginal at both ends
diagram
    (.x@
max 1
min 0
vital 3

graph 418
# pyramid four
diagram
    -.
    .*.
max 2
min 1

graph 419
# pyramid four, a stone in the centre
diagram
    -x
    xXx
max 1
min 1

graph 420
# T of four with stones on the three arms: the owner captures them
diagram
    -X
    X*X
max 2
min 2
vital 2

graph 421
# pyramid four, a stone on an arm
diagram
    -X
    .*.
max 2
min 1

graph 422
# pyramid four, stones on two arms
diagram
    -X
    X*>
max 2
min 1

graph 423
# square four in the corner, stones on the two first-line points
diagram
    X*
    <X
edges
    10
    21
max 2
min 1

graph 424
# square four, stones on a diagonal
diagram
    X*
    *X
max 2
min 1

graph 425
# straight four, a marginal middle point
diagram
    .@..
max 2
min 1

graph 426
# square four in the corner, a marginal point on the first line
diagram
    .@
    ..
edges
    21
    10
max 1
min 0

graph 431
# square four
diagram
    xx
    xx
max 1
min 1

graph 432
# square four, one marginal corner
diagram
    @>
    >.
max 1
min 0

graph 433
# square four, a marginal corner next to a stone
diagram
    @X
    ..
max 1
min 0

graph 491
# pyramid four, a marginal arm
diagram
    -!
    x*x
max 2
min 1

graph 492
# pyramid four, a marginal centre
diagram
    -.
    x@x
max 2
min 0

graph 493
# straight four, two marginal points at one end, a stone next
diagram
    !@X.
max 1
min 0

graph 494
# straight four, marginal at an end and on the far middle point
diagram
    !.@.
max 1
min 0

# -------------------------------------------------------------- 5 points

graph 501
# straight five along the edge from the corner, stones on points three and five
diagram
    ..X.X
edges
    21111
max 2
min 2

graph 502
# five round the corner (two and two), a stone beside the corner
diagram
    .*.
    X
    >
edges
    211
    1
    1
max 2
min 1

graph 503
# five round the corner (two and two), stones on both sides of the corner
diagram
    .
    X
    .X.
edges
    1
    1
    211
max 1
min 1

graph 504
# straight five, a marginal end, a stone on the fourth point
diagram
    !..X.
max 1
min 1

graph 505
# straight five, a marginal end, a stone next to it, a marginal fourth point
diagram
    !X.@.
max 1
min 0

graph 506
# bent five in the corner with two opponent stones on the first line.  The
# solver finds two eyes for the owner moving first (he plays the corner,
# and after the opponent's ko capture ataris both strings at once); the
# table keeps the safer count of one.
diagram
    .
    .XX.
edges
    1
    2110
max 1
min 1

graph 507
# straight five, marginal at both ends, a stone next to one
diagram
    @X..!
max 1
min 0

graph 508
# straight five, a marginal end and third point, a stone on the fourth
diagram
    !.@X.
max 1
min 0

graph 509
# crooked five, a marginal centre, a stone next to it on the long arm
diagram
    .@X.
    -.
max 2
min 0

graph 510
# straight five, stones on two middle points side by side
diagram
    .XX*.
max 2
min 1

graph 511
# straight five, stones on the outer middle points
diagram
    .X*X.
max 2
min 1

graph 512
# corner five round an owner stone, two opponent stones inside.  The vital
# point for both sides is the corner; the solver finds it vital for the
# attacker only: the owner's move there is captured with the stone beside
# it, and he defends at the ">" point (or on the point above the corner).
diagram
    -.X>
    -*-X
edges
    -100
    -2-1
max 2
min 1
vital 3

graph 513
# straight five, stones on the three middle points
diagram
    .XXX.
max 1
min 1

graph 521
# crooked five, a stone in the centre
diagram
    .X*.
    -.
max 2
min 1

graph 522
# crooked five, a stone next to the centre on the long arm
diagram
    .*X.
    -.
max 2
min 1

graph 523
# crooked five, stones in the centre and on a short arm
diagram
    XX*.
    -.
max 2
min 1

graph 524
# crooked five, stones on a short arm and next to the centre on the long arm
diagram
    X*X.
    -.
max 2
min 1

graph 525
# crooked five, stones in the centre and next to it on the long arm
diagram
    .XX.
    -.
max 1
min 1

graph 526
# crooked five, stones in the centre and at the end of the long arm
diagram
    .X*X
    -.
max 2
min 1

graph 527
# crooked five, stones on the long arm
diagram
    .*XX
    -.
max 2
min 1

graph 528
# crooked five, stones in the centre and on both short arms
diagram
    XX*.
    -X
max 2
min 1

graph 529
# crooked five, stones on both short arms and next to the centre
diagram
    >X*X
    --X
max 2
min 1
vital 2

graph 530
# crooked five, stones on a short arm, the centre and next to it
diagram
    XXX.
    -.
max 1
min 1

graph 531
# crooked five, stones in the centre and on the long arm
diagram
    .XXX
    -.
max 1
min 1

graph 532
# bulky five in the corner, a stone on the far corner of the square
diagram
    .*.
    X>
edges
    211
    10
max 2
min 1

graph 533
# bulky five in the corner, a marginal point on the first line
diagram
    .@
    >>
    .
edges
    21
    10
    1
max 1
min 0

graph 541
# bulky five
diagram
    .*>
    ->.
max 2
min 1

graph 542
# bulky five, a stone on the far corner of the square
diagram
    .*>
    ->X
max 2
min 1

graph 543
# bulky five, a stone on a side of the square
diagram
    .X
    .*.
max 2
min 1

graph 544
# bulky five, a stone on the vital point
diagram
    xx
    xX.
max 1
min 1

graph 545
# bulky five, a stone on the tail
diagram
    X*>
    ->.
max 2
min 1

graph 546
# cross of five, stones on three arms
diagram
    ->
    X*X
    -X
max 2
min 1
vital 2

graph 547
# bulky five, stones on the far corner and a side
diagram
    XX
    .*.
max 2
min 1

graph 548
# bulky five, stones on the far corner and the tail
diagram
    X.
    ..X
max 2
min 2

graph 549
# bulky five, stones on both sides of the square
diagram
    .X
    X*.
max 2
min 1

graph 550
# bulky five, stones on a side and the tail
diagram
    .X
    .*X
max 2
min 1

graph 551
# cross of five
diagram
    -.
    .*.
    -.
max 2
min 1

graph 552
# cross of five, a stone in the centre
diagram
    -x
    xXx
    -x
max 1
min 1

graph 553
# cross of five, a stone on an arm
diagram
    -X
    .*.
    -.
max 2
min 1

graph 554
# cross of five, stones on two arms at a right angle
diagram
    -X
    X*.
    -.
max 2
min 1

graph 555
# bulky five in the corner, the square marginal on the first line
diagram
    @.
    <<
    .
edges
    12
    01
    0
max 2
min 1

graph 556
# five round the corner, marginal at both ends
diagram
    @.
    ->
    -.
    -)
edges
    12
    -1
    -1
    -1
max 1
min 0

graph 561
# straight five, a marginal end
diagram
    @..<.
max 2
min 1

graph 562
# straight five, a marginal point next to the end
diagram
    .@...
max 2
min 1

graph 563
# straight five, a marginal centre
diagram
    ..@..
max 2
min 1

graph 564
# crooked five, a marginal short arm
diagram
    .*>.
    -)
max 2
min 1

graph 565
# crooked five, a marginal end of the long arm
diagram
    .*.!
    -.
max 2
min 1

graph 566
# crooked five, a marginal centre
diagram
    .@..
    -.
max 2
min 1

graph 567
# bulky five, a marginal tail
diagram
    ..
    ..!
max 1
min 1

graph 568
# bulky five, a marginal vital point
diagram
    ..
    .@.
max 2
min 0

graph 569
# bulky five, a marginal far corner
diagram
    !.
    ...
max 1
min 1

graph 570
# bulky five, a marginal side of the square
diagram
    .@
    .*.
max 2
min 1

graph 571
# cross of five, a marginal arm
diagram
    -!
    .*.
    -.
max 2
min 1

graph 572
# cross of five with stones on all four arms: the owner captures them
diagram
    -X-
    X*X
    -X-
max 2
min 2
vital 2

graph 581
# straight five, marginal at both ends
diagram
    !...!
max 1
min 1

graph 582
# five round the corner, marginal above the corner and on the first line
diagram
    .@>.
    ---)
edges
    1112
    ---1
max 1
min 0

graph 583
# bulky five, a marginal tail, a stone on the vital point
diagram
    ..
    .X@
max 1
min 0

graph 591
# straight five, a marginal point next to each end
diagram
    .!.!.
max 1
min 1

graph 592
# crooked five, marginal short arm and long arm end
diagram
    ...!
    -!
max 1
min 1

graph 593
# crooked five, marginal short arm and centre
diagram
    !@..
    -.
max 2
min 1

graph 594
# crooked five, marginal centre and long arm end
diagram
    .@.!
    -.
max 2
min 0

graph 595
# straight five, a marginal end and the point two away
diagram
    !..@.
max 2
min 0

# -------------------------------------------------------------- 6 points

graph 600
# six in the corner (three and three), marginal at the end
diagram
    .
    *
    ...!
edges
    1
    1
    2110
max 2
min 1

graph 601
# rectangular six, a stone on a corner
diagram
    X*.
    .>.
max 2
min 1

graph 602
# rectangular six, stones on a short side, a marginal middle point beside one
diagram
    X..
    X@.
max 2
min 0

graph 603
# rectangular six, stones on a corner and the middle beside it
diagram
    XX.
    ...
max 1
min 1

graph 604
# rectangular six, stones on both middle points
diagram
    .X.
    .X.
max 1
min 1

graph 605
# rectangular six on the edge, stones on a first-line corner and the far middle
diagram
    ..X
    .X.
edges
    111
    000
max 1
min 1

graph 606
# rectangular six in the corner, the far end of the first line marginal
diagram
    @>>
    >>>
edges
    112
    001
max 1
min 0

graph 607
# rectangular six, stones on a corner and the far middle point
diagram
    X*.
    .X.
max 2
min 1

graph 608
# rectangular six, a stone on a corner, the middle beside it marginal
diagram
    X@.
    ...
max 2
min 0

graph 609
# rectangular six, a marginal corner next to a stone
diagram
    @X.
    ...
max 1
min 0

graph 610
# rectangular six, a stone on a middle point, the other middle marginal
diagram
    .X.
    .@.
max 2
min 0

graph 611
# rectangular six on the edge, the middle of the second line marginal
diagram
    .@.
    ...
edges
    000
    111
max 2
min 0

graph 612
# rectangular six, a marginal middle point between stones
diagram
    X@X
    ...
max 2
min 0

graph 613
# rectangular six, stones on a corner and beside it, the far corner marginal
diagram
    XX@
    ...
max 1
min 0

graph 614
# rectangular six, a marginal corner
diagram
    !..
    ...
max 1
min 1

graph 615
# rectangular six, a marginal middle point
diagram
    .@.
    ...
max 2
min 1

graph 616
# rectangular six, a stone on a middle point
diagram
    <X<
    .*.
max 2
min 1
vital 4

graph 617
# crossed six, a stone in the centre
diagram
    -.
    .X.
    -*
    -.
max 2
min 1

graph 618
# crossed six, a stone on the long arm next to the centre
diagram
    -.
    .*.
    -X
    -.
max 2
min 1

graph 619
# square with two tails, a stone where a tail joins
diagram
    ..
    X*.
    .
max 2
min 1

graph 621
# rabbity six
diagram
    -.
    .*>
    ->.
max 2
min 1

graph 622
# rabbity six, a stone on the vital point
diagram
    -.
    .X.
    -..
max 1
min 1

graph 623
# rabbity six, a stone on the tail
diagram
    -.
    .*>
    ->X
max 2
min 1

graph 624
# rabbity six, a stone on an arm
diagram
    -X
    .*>
    ->.
max 2
min 1

graph 625
# rabbity six, a stone on the arm next to the tail
diagram
    -.
    .*.
    -X.
max 2
min 1

graph 631
# rabbity six, stones on both side arms
diagram
    -.
    X*X
    -..
max 2
min 1

graph 632
# rabbity six, stones on two arms away from the tail
diagram
    -X
    X*>
    ->.
max 2
min 1

graph 633
# rabbity six, stones on the vital point and an arm
diagram
    -.
    XX.
    -..
max 1
min 1

graph 634
# rabbity six, stones on the vital point and the arm next to the tail
diagram
    -.
    .X.
    -X.
max 1
min 1

graph 635
# rectangular six, stones on a corner and the far middle, the far corner marginal
diagram
    X..
    .X@
max 1
min 0

graph 636
# rectangular six, stones on both middle points, a marginal corner
diagram
    @X.
    .X.
max 1
min 0

graph 641
# straight six, a marginal second point, the end beside it empty or a
# stone
diagram
    x@....
max 2
min 1

graph 642
# square with two tails, stones on the square: the owner's stones on both
# tails capture them and leave a square four, one eye; the opponent's
# throw-in on a tail is captured with them as a bulky five, one eye
diagram
    -XX-
    .XX.
max 1
min 1

graph 643
# straight six, a marginal end next to a stone
diagram
    @X....
max 2
min 1

graph 644
# straight six, a stone on the second point, the third marginal
diagram
    .X@...
max 2
min 1

graph 645
# straight six, stones on the second and third points, a marginal far end
diagram
    .XX..!
max 1
min 1

graph 646
# six in the corner (three and three), marginal end, a stone beside the corner
diagram
    .
    *
    .X>!
edges
    1
    1
    2110
max 2
min 1

graph 647
# straight six, stones on points four and five, the end next to them marginal
diagram
    ...XX@
max 2
min 1

graph 651
# six in the corner (three and three), marginal end, a stone on the short arm
diagram
    .
    X
    ...!
edges
    1
    1
    2110
max 1
min 1

graph 652
# six round the corner (two and three), a marginal point beside the corner
diagram
    .@>.
    >
    .
edges
    2111
    1
    1
max 2
min 1

graph 653
# six round the corner, stones beside the corner, a marginal point next to one
diagram
    .
    X
    .X@.
edges
    1
    1
    2111
max 2
min 0

graph 654
# six round the corner, a stone on each arm, a marginal point between
diagram
    .
    X
    .@X.
edges
    1
    1
    2111
max 2
min 0

graph 655
# six round the corner, a marginal short arm, stones on the long arm
diagram
    .
    @
    .XX.
edges
    1
    1
    2111
max 2
min 0

graph 656
# rectangular six, stones on a middle and a corner, the middle between marginal
diagram
    .X.
    X@.
max 2
min 0

graph 657
# six in the corner (three and three), the end marginal, a stone on the corner
diagram
    .
    *
    X>.)
edges
    1
    1
    2110
max 2
min 1

graph 658
# six round the corner, stones beside the corner and near the marginal end
diagram
    .
    X
    ..X@
edges
    1
    1
    2111
max 2
min 1

graph 659
# six round the corner, stones on the short arm, a margin beside the corner
diagram
    X
    X
    .@..
edges
    1
    1
    2111
max 2
min 1

graph 660
# six round the corner, the short arm's middle and the long arm's end marginal
diagram
    .
    @
    ...!
edges
    1
    1
    2110
max 2
min 0

graph 671
# rabbity six, a marginal arm
diagram
    -!
    .*.
    -..
max 2
min 1

graph 672
# rabbity six, a marginal tail, one arm empty or a stone
diagram
    -x
    .*.
    -.!
max 2
min 1

graph 673
# rabbity six, a marginal side arm
diagram
    -.
    .*)
    ->.
max 2
min 1

graph 674
# rabbity six, a stone on the vital point, a marginal tail
diagram
    @>
    >X.
    -.
max 1
min 0

graph 675
# rabbity six, a stone on the vital point, a marginal arm
diagram
    -@
    .X>
    ->.
max 1
min 0

graph 676
# square with two tails on opposite corners, stones on the square: the
# owner's stones on both tails capture them and leave a square four, one
# eye; the opponent's throw-in on a tail is captured with them as a bulky
# five, one eye
diagram
    .XX-
    -XX.
max 1
min 1

graph 681
# rectangular six, marginal opposite corners
diagram
    @..
    ..@
max 1
min 0

graph 682
# rectangular six, marginal corners on one long side
diagram
    @.(
    ...
max 1
min 0

graph 683
# rabbity six, a marginal arm and tail
diagram
    -!
    .*>
    ->)
max 1
min 0

graph 684
# straight six, marginal at both ends
diagram
    !....!
max 1
min 1

graph 685
# six round the corner, marginal middle of the short arm and third of the long
diagram
    .
    @
    .<(.
edges
    1
    1
    2111
max 2
min 1

graph 686
# straight six, marginal second and fifth points
diagram
    .@..(.
max 2
min 1

graph 691
# rectangular six, a marginal middle point and the corner across
diagram
    .@.
    ..!
max 1
min 0

# -------------------------------------------------------------- 7 points

graph 700
# rectangular six with a tail, the corner across from the tail marginal
diagram
    ..@
    *..
    .
max 2
min 1

graph 701
# rectangular six with a tail, a marginal point above the tail
diagram
    ...
    @..
    .
max 2
min 1

graph 702
# rectangular six with a tail, a marginal end of the far short side
diagram
    ...
    @.<
    --.
max 2
min 1

graph 703
# rectangular six with a tail, a stone in the middle of the row above the tail
diagram
    .>.
    *X.
    .
max 2
min 1
vital 3

graph 710
# rectangular six with a bump, a marginal corner on the far side
diagram
    !..
    .*.
    -.
max 2
min 1

graph 711
# rectangular six with a bump, a marginal corner beside the bump
diagram
    -.
    .*)
    .>.
max 2
min 1

graph 712
# rectangular six with a bump, a stone on a far corner, the middle beside marginal
diagram
    X@.
    .>.
    -.
max 2
min 1

graph 713
# rectangular six with a bump, a stone opposite the bump
diagram
    .X.
    .*.
    -.
max 2
min 1

graph 714
# rectangular six with a bump, a stone on a corner beside the bump
diagram
    -.
    X*>
    .>.
max 2
min 1

graph 715
# straight six with a marginal end and a marginal point beside it
diagram
    --)
    ..>..@
max 2
min 1
vital 6

graph 716
# rectangular six with a bump, a stone where the bump joins
diagram
    .*.
    <X<
    -.
max 2
min 1

graph 720
# rectangular six with a tail, a stone where it joins, the middle beside marginal
diagram
    ...
    X@.
    .
max 2
min 0

graph 721
# rectangular six with a tail, marginal where the tail joins, a stone beside
diagram
    ...
    @X.
    .
max 2
min 0

graph 722
# rectangular six with a tail, a stone on the far corner, a margin above the tail
diagram
    ..X
    @..
    .
max 2
min 1

graph 723
# rectangular six with a tail, a stone on the far corner, the one below marginal
diagram
    ..X
    ..@
    .
max 2
min 1

graph 724
# rectangular six with a tail, a stone on the far corner, a marginal tail
diagram
    .*X
    ...
    (
max 2
min 1

graph 725
# rectangular six with a tail, a margin above the tail, a stone on the far side
diagram
    ...
    @.X
    .
max 2
min 1

graph 726
# rectangular six with a bump, a stone and a marginal point on the far corners
diagram
    -.
    .*.
    X<(
max 2
min 1

graph 727
# rectangular six with a bump, stone and marginal point on opposite corners
diagram
    X..
    .*!
    -.
max 2
min 1

graph 728
# rectangular six with a bump, a stone opposite the bump, a marginal bump
diagram
    -!
    .*.
    <X<
max 2
min 1

graph 729
# rectangular six with a bump, a stone where it joins, a marginal corner beside
diagram
    ...
    @X.
    -.
max 1
min 0

graph 730
# rectangular six with a bump, a marginal far corner, a stone on the near one across
diagram
    !..
    .*X
    -.
max 2
min 1

graph 731
# rectangular six with a bump, a stone on a far corner, a marginal near corner
diagram
    -.
    .*)
    .>X
max 2
min 1

graph 740
# crossed seven, a stone in the centre
diagram
    -.
    .X*.
    -..
max 2
min 1

graph 741
# crossed seven, a stone on the second centre
diagram
    -.
    .*X.
    -..
max 2
min 1

graph 742
# crossed seven, a marginal centre
diagram
    -.
    .@>.
    ->.
max 2
min 1

graph 743
# crossed seven, a stone in the centre, the second centre marginal
diagram
    -.
    .X@.
    -..
max 2
min 0

graph 750
# straight seven, a stone on the second point, the third marginal
diagram
    .X@....
max 2
min 1

graph 751
# straight seven, a stone on the second point, the sixth marginal
diagram
    .X...@.
max 2
min 1

graph 752
# straight seven, a marginal second point, a stone on the third
diagram
    .@X....
max 2
min 1

graph 753
# crossed seven, a stone on the second centre, the arm below it marginal
diagram
    -.
    .*X.
    -.!
max 2
min 1

graph 760
# seven round the corner (two and five), the middle of the short arm marginal
diagram
    .
    @
    .>.>.
edges
    1
    1
    21111
max 2
min 1

graph 761
# seven round the corner (two and five), a stone on the short arm, a margin beside
diagram
    .
    X
    .@...
edges
    1
    1
    21111
max 2
min 1

graph 762
# seven round the corner (two and five), marginal short arm, a stone beside the corner
diagram
    .
    @
    .X...
edges
    1
    1
    21111
max 2
min 1

graph 763
# crossed seven, a stone in the centre, the far lower arm marginal
diagram
    -.
    .X*.
    -<(
max 2
min 1

graph 764
# seven round the corner (three and three), a stone and a margin beside the corner
diagram
    .@>.
    X
    >
    .
edges
    2111
    1
    1
    1
max 2
min 1

graph 765
# crossed seven, a marginal lower arm
diagram
    -.
    .*>.
    -).
max 2
min 1

graph 770
# rectangular six with a bump, two marginal far corners
diagram
    -.
    .*.
    (.(
max 2
min 1

graph 771
# rectangular six with a bump, two marginal points side by side on the far side
diagram
    -.
    .*.
    !).
max 2
min 1

graph 772
# rectangular six with a tail, a marginal tail and middle of the far side
diagram
    .@.
    ...
    !
max 2
min 0

graph 773
# seven round the corner (two and five), marginal short arm middle and far end
diagram
    .
    @
    ....!
edges
    1
    1
    21111
max 2
min 1

# -------------------------------------------------------------- 8 points

graph 800
# rectangular eight, a marginal corner
diagram
    @...
    ..<.
max 2
min 1

graph 801
# rectangular eight, a stone on the second point, the third marginal
diagram
    .X@.
    ....
max 2
min 0

graph 802
# rectangular eight, a stone on a corner, the corner below it marginal
diagram
    X...
    @...
max 2
min 1

graph 803
# square nine less a corner, a marginal corner
diagram
    !..
    .*.
    ..
max 2
min 1

graph 804
# square nine less a corner, the middle of a full side marginal
diagram
    .@.
    .>.
    ..
max 2
min 1

graph 805
# square nine less a corner, a marginal point beside the missing corner
diagram
    ...
    .*>
    -).
max 2
min 1

graph 806
# square nine less a corner, a stone in the centre, a full side's middle marginal
diagram
    .@.
    .X.
    ..
max 2
min 0

graph 807
# square nine less a corner, a marginal corner, a stone beside the missing one
diagram
    !..
    .*.
    .X
max 2
min 1

graph 808
# rectangular eight, a marginal middle point of a long side: the owner
# makes two eyes only on the marginal point when the long side lies on the
# first line, so the neighbours that also make them in the open are not
# marked
diagram
    .@..
    ....
max 2
min 1

graph 809
# rectangular eight, a stone on a corner, the far corner marginal
diagram
    X*..
    ...@
max 2
min 1

graph 810
# fat cross of eight, a stone in the centre, a marginal end of the middle row
diagram
    -..
    !X*.
    -..
max 2
min 1

graph 821
# straight seven, marginal at both ends and beside the middle
diagram
    ---!
    (..*..(
max 2
min 1
vital 4

# -------------------------------------------------------------- 9 points

graph 901
# square nine, two marginal corners on one side
diagram
    !.!
    ...
    ...
max 1
min 1

graph 902
# square nine, marginal opposite corners
diagram
    !..
    .*<
    <<(
max 2
min 1

graph 903
# square nine, a marginal corner and the middle of the far side
diagram
    .@.
    <.<
    (<.
max 2
min 1

graph 904
# square nine, a stone in the centre, marginal opposite corners
diagram
    !..
    .X.
    ..!
max 1
min 1

graph 905
# rectangular eight and a tail, two marginal corners
diagram
    -.
    .*..
    (..(
max 2
min 1

# ------------------------------------------------------------- 10 points

graph 1001
# ten points round a stone, marginal at both ends
diagram
    -!
    -.
    -*.
    xX.
    -x.
    --!
max 2
min 1

graph 1002
# two by five, three marginal points on one side
diagram
    !.!.!
    .....
max 1
min 1

graph 1003
# square nine and a tail, three marginal corners
diagram
    !.!
    ...
    !...
max 1
min 1

graph 1004
# two by five, marginal corners on one side and the middle of the other
diagram
    !...!
    ..@..
max 2
min 0

graph 1005
# two by five, a stone in the middle, three marginal corners
diagram
    !...!
    ..X.!
max 1
min 1
