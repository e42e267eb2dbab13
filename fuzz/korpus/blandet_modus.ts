! Differensiell og felles modus
[Version] 2.0
# MHz S RI R 50
[Number of Ports] 2
[Two-Port Data Order] 12_21
[Mixed-Mode Order] D1,2 C1,2
[Network Data]
7.0 0.9 0.0 0.1 0 0.1 0 0.2 0
7.1 0.9 0.0 0.1 0 0.1 0 0.2 0
7.2 0.9 0.0 0.1 0 0.1 0 0.2 0
[End]
