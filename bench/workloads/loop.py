for i in range(1, 251):
    x = 0
    for j in range(1, 4001):
        x = x + j * 2 - 1
print(x)
